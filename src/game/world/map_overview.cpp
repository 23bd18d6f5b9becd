// SPDX-License-Identifier: MIT
#include "game/managers/data_manager.h"
#include "game/world/map.h"
#include "game/world/map_manager.h"
#include "game/world/party.h"
#include "game/world/ship.h"
#include "runtime/scene/scene_object.h"

namespace {
constexpr int kSightRadius = 4;
constexpr int kBorder = 2;  // a black and a brown ring around the cells

rt::Rgba Pixel(C64Color color) { return rt::ToRgba(DataManager::GetColor(color)); }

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
void Map::DrawCells(rt::Image& image) const {
    auto outlined = [&](int i, int j) { return Inside(i, j) && map.Get(i, j) == toOutlineColor; };
    for (int i = 0; i < x; ++i) {
        for (int j = 0; j < y; ++j) {
            C64Color color = visited.Contains(i, j) && visited.Get(i, j) ? map.Get(i, j) : blankColor;
            if (map.Get(i, j) != toOutlineColor &&
                (outlined(i - 1, j) || outlined(i + 1, j) || outlined(i, j - 1) || outlined(i, j + 1)))
                color = outlineColor;
            Put(image, i + kBorder, j + kBorder, color);
        }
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
