// SPDX-License-Identifier: MIT
#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "game/managers/data_manager.h"
#include "game/world/map.h"
#include "game/world/map_manager.h"
#include "game/world/party.h"
#include "game/world/ship.h"
#include "runtime/scene/scene_object.h"

namespace {
constexpr int kSightRadius = 4;
constexpr int kBorder = 2;  // a black and a brown ring around the cells

// The overview is redrawn on every step, so the palette is turned into pixels once, each kept as one
// word so that a pixel is copied in one store rather than four byte stores.
const std::array<uint32_t, 16> kPixels = [] {
    std::array<uint32_t, 16> words{};
    for (size_t c = 0; c < words.size(); ++c) {
        const rt::Rgba pixel = rt::ToRgba(DataManager::GetColor(static_cast<C64Color>(c)));
        std::memcpy(&words[c], &pixel, sizeof pixel);
    }
    return words;
}();

void Write(rt::Rgba* to, C64Color color) {
    const auto index = static_cast<size_t>(color);
    if (index < kPixels.size()) {
        std::memcpy(static_cast<void*>(to), &kPixels[index], sizeof *to);
    } else {
        *to = rt::ToRgba(DataManager::GetColor(color));
    }
}

uint32_t Word(C64Color color) {
    const auto index = static_cast<size_t>(color);
    // The builtin, as std::bit_cast is missing from the libc++ of the browser build.
    return index < kPixels.size() ? kPixels[index]
                                  : __builtin_bit_cast(uint32_t, rt::ToRgba(DataManager::GetColor(color)));
}

rt::Rgba Pixel(C64Color color) {
    rt::Rgba pixel;
    Write(&pixel, color);
    return pixel;
}

// The overview counts pixels from the bottom left, the image stores its top row first.
void Put(rt::Image& image, int px, int py, C64Color color) {
    image.SetPixel(px, image.Height() - 1 - py, Pixel(color));
}
}  // namespace

void Map::MarkVisited() {
    ComputeShadows();
    const rt::Cell origin = Origin(), party = PartyCell();
    for (int i = party.x - kSightRadius; i <= party.x + kSightRadius; ++i)
        for (int j = party.y - kSightRadius; j <= party.y + kSightRadius; ++j)
            if (Inside(i, j) && !MapManager::GetShadow({origin.x + i, origin.y + j, 0}))
                visited.Set(i, j, true);
}

void Map::UpdateMap(bool newVisited) {
    if (map.Empty()) CreateMap();
    if (map.Empty()) return;
    if (visited.Empty()) Reset();
    if (newVisited) MarkVisited();
    auto image = std::make_shared<rt::Image>(x + 2 * kBorder, y + 2 * kBorder);
    DrawFrame(*image);
    DrawCells(*image);
    DrawShips(*image);
    const rt::Cell party = PartyCell();
    DrawMark(*image, party.x, party.y, playerColor);
    mapTexture = std::move(image);
}

void Map::DrawFrame(rt::Image& image) const {
    const int w = image.Width(), h = image.Height();
    for (int px = 0; px < w; ++px) {
        Put(image, px, 0, C64Color::black);
        Put(image, px, h - 1, C64Color::black);
    }
    for (int py = 0; py < h; ++py) {
        Put(image, 0, py, C64Color::black);
        Put(image, w - 1, py, C64Color::black);
    }
    for (int px = 1; px < w - 1; ++px) {
        Put(image, px, 1, C64Color::brown);
        Put(image, px, h - 2, C64Color::brown);
    }
    for (int py = 1; py < h - 1; ++py) {
        Put(image, 1, py, C64Color::brown);
        Put(image, w - 2, py, C64Color::brown);
    }
}

// White areas (walls, snow) get a black outline so they stand out from the frame and from each other;
// the outline is part of the map's look, so it ignores what has been seen.
// The overview is redrawn on every step: the white cells are copied into a grid with an empty rim, so
// the four-neighbour test needs no edge checks, and each row is worked out in colours before it
// becomes pixels, since byte stores into the picture make the compiler reload the grids every cell.
void Map::PrepareCellColours() const {
    const int width = x, height = y, stride = width + 2;
    const C64Color key[3] = {blankColor, outlineColor, toOutlineColor};
    if (cellColours_.size() == static_cast<size_t>(width) * height && std::equal(key, key + 3, preparedFor_))
        return;
    std::copy(key, key + 3, preparedFor_);
    const auto white = std::make_unique<bool[]>(static_cast<size_t>(stride) * (height + 2));
    auto padded = [&](int j) { return white.get() + static_cast<size_t>(j + 1) * stride + 1; };
    for (int j = 0; j < height; ++j)
        for (int i = 0; i < width; ++i) padded(j)[i] = map.Get(i, j) == toOutlineColor;
    cellColours_.resize(static_cast<size_t>(width) * height);
    for (int j = 0; j < height; ++j) {
        const bool* w = padded(j);
        for (int i = 0; i < width; ++i) {
            const bool outlined = !w[i] && (w[i - 1] || w[i + 1] || w[i - stride] || w[i + stride]);
            cellColours_[static_cast<size_t>(j) * width + i] = {Word(outlined ? outlineColor : map.Get(i, j)),
                                                                Word(outlined ? outlineColor : blankColor)};
        }
    }
}

// Each row is picked into a word buffer first: a select per cell that the compiler can vectorise,
// then one copy into the picture.
void Map::DrawCells(rt::Image& image) const {
    PrepareCellColours();
    const int width = x, height = y;
    const bool seenKnown = visited.Width() == width && visited.Height() == height;
    std::vector<uint32_t> words(width);
    for (int j = 0; j < height; ++j) {
        const CellColours* colours = cellColours_.data() + static_cast<size_t>(j) * width;
        if (seenKnown) {
            const auto* seen = visited.Row(j);
            for (int i = 0; i < width; ++i) words[i] = seen[i] ? colours[i].seen : colours[i].unseen;
        } else {
            for (int i = 0; i < width; ++i)
                words[i] = visited.Contains(i, j) && visited.Get(i, j) ? colours[i].seen : colours[i].unseen;
        }
        rt::Rgba* row = image.Row(image.Height() - 1 - (j + kBorder)) + kBorder;
        std::memcpy(static_cast<void*>(row), words.data(), words.size() * sizeof(uint32_t));
    }
}

void Map::DrawShips(rt::Image& image) const {
    const rt::Cell origin = Origin();
    for (Ship* ship : MapManager::ships) {
        if (!ship->Object().ActiveSelf()) continue;
        const int i = ship->GetPosition().x - origin.x, j = ship->GetPosition().y - origin.y;
        if (Inside(i, j) && visited.Contains(i, j) && visited.Get(i, j)) DrawMark(image, i, j, shipColor);
    }
}

void Map::DrawMark(rt::Image& image, int i, int j, C64Color centre) const {
    const int px = i + kBorder, py = j + kBorder;
    Put(image, px, py, centre);
    Put(image, px - 1, py, outlineColor);
    Put(image, px + 1, py, outlineColor);
    Put(image, px, py - 1, outlineColor);
    Put(image, px, py + 1, outlineColor);
}
