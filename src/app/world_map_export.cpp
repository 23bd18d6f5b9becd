// SPDX-License-Identifier: MIT
#include "app/world_map_export.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>
#include <vector>

#include "game/encounters/encounter_interfaces.h"
#include "game/managers/data_manager.h"
#include "game/world/map.h"
#include "game/world/map_manager.h"
#include "game/world/ship.h"
#include "runtime/graphics/png_io.h"
#include "runtime/scene/scene.h"
#include "runtime/scene/scene_object.h"
#include "runtime/tilemap/tile.h"

namespace {

// Renders each map of positive size into an image in memory and saves it as a PNG. For each map
// the ground is drawn first, then the whole scene is searched for things to mark, and their rings
// go on top. Marker cells are kept relative to the map's origin and counted from the bottom, so
// both drawing functions flip them into image rows. The maps and ground tiles come from
// MapManager's static state and the colours from DataManager, so the scene has to be loaded before
// the export runs.
constexpr int kCellPixels = 16;

// Marker colours by what a component's type is called: the first row whose word it contains wins.
struct MarkerKind {
    const char* word;
    C64Color colour;
};
// The search is case-sensitive and goes top to bottom, so a type named with both Treasure and
// Portal is yellow, not light blue. A new row has to stand above any row whose word would match
// the same type first.
constexpr MarkerKind kKinds[] = {
    {"Combat", C64Color::red},       {"Fight", C64Color::red},          {"Treasure", C64Color::yellow},
    {"Portal", C64Color::lightblue}, {"Teleport", C64Color::lightblue}, {"Entrance", C64Color::lightblue},
    {"Well", C64Color::lightblue},   {"Shop", C64Color::purple},        {"Inn", C64Color::purple},
    {"Shrine", C64Color::purple},    {"Switch", C64Color::green},       {"Plate", C64Color::green},
    {"Tripwire", C64Color::green},   {"Sokoban", C64Color::green},      {"Damage", C64Color::darkred},
};

C64Color KindColour(const std::string& typeName) {
    for (const MarkerKind& kind : kKinds)
        if (typeName.find(kind.word) != std::string::npos) return kind.colour;
    return C64Color::white;  // people and the rest of the quests
}

// The cell is an offset from the map's origin, not a world cell.
struct Marker {
    rt::Cell cell;
    C64Color colour;
};

// What the map shows on its cells: encounters, areas and ships, each once per object.
std::vector<Marker> MarkersOn(rt::Scene& scene, const Map& map) {
    const rt::Cell origin = map.Origin();
    std::vector<Marker> markers;
    scene.Root().Visit([&](const rt::SceneObject& object) {
        for (auto& component : object.Components()) {
            const bool marked = dynamic_cast<const IEncounter*>(component.get()) ||
                                dynamic_cast<const IArea*>(component.get()) ||
                                dynamic_cast<const Ship*>(component.get());
            if (!marked) continue;
            // With the origin at (10, 20), an object in cell (12, 25) gets the offset (2, 5). An
            // offset equal to the map's width or height already lies outside.
            const rt::Cell cell = MapManager::GetGridPosition(object.WorldPosition());
            const int i = cell.x - origin.x, j = cell.y - origin.y;
            if (i >= 0 && j >= 0 && i < map.x && j < map.y)
                markers.push_back({{i, j, 0},
                                   dynamic_cast<const Ship*>(component.get())
                                       ? C64Color::brown
                                       : KindColour(component->TypeName())});
            // Stops at the first component that qualifies, even if it lies off the map, so
            // component order decides the colour of an object that has several.
            break;
        }
        return true;
    });
    return markers;
}

void DrawGround(const Map& map, rt::Image& image) {
    const rt::Cell origin = map.Origin();
    for (int j = 0; j < map.y; ++j)
        for (int i = 0; i < map.x; ++i) {
            const rt::Tile* tile =
                MapManager::groundTilemapStatic
                    ? MapManager::groundTilemapStatic->GetTile({origin.x + i, origin.y + j, 0})
                    : nullptr;
            // A cell without a picture keeps the black the image was filled with.
            if (!tile || !tile->sprite || !tile->sprite->image) continue;
            const rt::Sprite& sprite = *tile->sprite;
            // Rows count down from the map's top edge, cells up from its bottom.
            image.BlitScaled(*sprite.image, sprite.rect, static_cast<float>(i * kCellPixels),
                             static_cast<float>((map.y - 1 - j) * kCellPixels), kCellPixels, kCellPixels, {},
                             false);
        }
}

// A ring two pixels wide in the kind's colour, inside a black one, so it shows on any ground.
void DrawMarker(const Map& map, const Marker& marker, rt::Image& image) {
    // On a map 10 cells high, a marker in cell row 0 starts at pixel row 144, the bottom strip of
    // the image.
    const int x = marker.cell.x * kCellPixels, y = (map.y - 1 - marker.cell.y) * kCellPixels;
    const rt::Rgba black = rt::ToRgba(DataManager::GetColor(C64Color::black));
    const rt::Rgba colour = rt::ToRgba(DataManager::GetColor(marker.colour));
    // Four strips along the edges of a square that is inset on all sides; they overlap at the
    // corners.
    auto ring = [&](int inset, int width, rt::Rgba c) {
        const int size = kCellPixels - 2 * inset;
        image.FillRect(x + inset, y + inset, size, width, c);
        image.FillRect(x + inset, y + inset + size - width, size, width, c);
        image.FillRect(x + inset, y + inset, width, size, c);
        image.FillRect(x + inset + size - width, y + inset, width, size, c);
    };
    // Black covers pixels 0 to 3 from the edge and the colour then repaints 1 and 2, leaving a
    // black line on either side. The order matters, and the middle 8 by 8 pixels still show the
    // ground.
    ring(0, 4, black);
    ring(1, 2, colour);
}

// Turns a name such as "Old Mill 2" into "old_mill_2".
std::string FileNameOf(const std::string& name) {
    std::string file;
    for (char c : name)
        file += std::isalnum(static_cast<unsigned char>(c)) ? static_cast<char>(std::tolower(c)) : '_';
    return file.empty() ? "map" : file;
}

}  // namespace

std::string ExportWorldMaps(rt::Scene& scene, const std::string& dir, std::ostream& out) {
    std::error_code ec;
    // The error code keeps a failure from throwing; a folder that already exists is no error.
    std::filesystem::create_directories(dir, ec);
    if (ec) return "cannot make the folder " + dir + ": " + ec.message();
    for (const Map* map : MapManager::maps) {
        if (!map || map->x <= 0 || map->y <= 0) continue;
        rt::Image image(map->x * kCellPixels, map->y * kCellPixels,
                        rt::ToRgba(DataManager::GetColor(C64Color::black)));
        DrawGround(*map, image);
        const std::vector<Marker> markers = MarkersOn(scene, *map);
        for (const Marker& marker : markers) DrawMarker(*map, marker, image);
        const std::string name = map->Object().Name();
        const std::string file = (std::filesystem::path(dir) / (FileNameOf(name) + ".png")).string();
        std::string error;
        // The first failed write ends the export; maps saved before it stay on disk.
        if (!rt::SavePng(image, file, &error)) return error;
        out << name << ": " << map->x << " x " << map->y << " cells, " << markers.size() << " marked -> "
            << file << '\n';
    }
    return {};
}
