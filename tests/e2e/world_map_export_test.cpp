// SPDX-License-Identifier: MIT
#include "app/world_map_export.h"

#include <gtest/gtest.h>

#include <bit>
#include <cctype>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "game/managers/data_manager.h"
#include "game/world/map.h"
#include "loaded_game.h"
#include "runtime/graphics/png_io.h"
#include "runtime/scene/scene_object.h"

namespace {

// Exports the loaded world's maps as PNG files into the user folder and reads the pictures back.
// The first test checks each map's size, that its ground has some variety of colour, and that the
// fixed fights are ringed at the right pixels; it keeps the pictures by map so that the walk over
// the scene can look them up. The second checks the error for a folder that cannot be made.
class WorldMapExportTest : public LoadedGame {};

// The map that holds a cell, with the cell in map terms, or null.
const Map* MapHolding(const rt::Cell& cell, rt::Cell* local) {
    // A cell belongs to a map when its offset from the origin runs from 0 to size - 1: with origin
    // {100, 50}, cell {103, 52} becomes {3, 2}. The offset is overwritten for each map tried, so
    // it means something only when a map is returned.
    for (const Map* map : MapManager::maps) {
        const rt::Cell origin = map->Origin();
        *local = {cell.x - origin.x, cell.y - origin.y, 0};
        if (local->x >= 0 && local->y >= 0 && local->x < map->x && local->y < map->y) return map;
    }
    return nullptr;
}

TEST_F(WorldMapExportTest, DrawsEveryMapWholeWithItsFightsMarked) {
    Load();
    const auto dir = user / "maps";
    std::ostringstream out;
    ASSERT_EQ(ExportWorldMaps(app->GetScene(), dir.string(), out), "");
    ASSERT_FALSE(MapManager::maps.empty());
    std::map<const Map*, rt::Image> pictures;
    for (const Map* map : MapManager::maps) {
        std::string file = map->Object().Name();
        // "Lich domain" is looked for as lich_domain.png. The cast is needed because isalnum is
        // undefined for negative char values.
        for (char& c : file) c = std::isalnum(static_cast<unsigned char>(c)) ? std::tolower(c) : '_';
        auto loaded = rt::LoadPng((dir / (file + ".png")).string());
        ASSERT_TRUE(loaded.Ok()) << loaded.error;
        EXPECT_EQ(loaded.image->Width(), map->x * 16) << file;
        EXPECT_EQ(loaded.image->Height(), map->y * 16) << file;
        std::set<uint32_t> colours;
        // A step of 7 shares no factor with the 16-pixel cells, so the samples fall on changing
        // spots within them.
        for (int y = 0; y < loaded.image->Height(); y += 7)
            for (int x = 0; x < loaded.image->Width(); x += 7)
                colours.insert(std::bit_cast<uint32_t>(loaded.image->At(x, y)));
        EXPECT_GT(colours.size(), 4u) << file << ": the ground is not drawn";
        EXPECT_NE(out.str().find(map->Object().Name() + ": "), std::string::npos);
        pictures.emplace(map, std::move(*loaded.image));
    }
    // Every fixed fight wears a red ring inside a black one on its cell.
    int fights = 0;
    const rt::Rgba red = rt::ToRgba(DataManager::GetColor(C64Color::red));
    const rt::Rgba black = rt::ToRgba(DataManager::GetColor(C64Color::black));
    app->GetScene().Root().Visit([&](const rt::SceneObject& object) {
        for (auto& component : object.Components()) {
            if (component->TypeName() != "EncounterFixedCombat") continue;
            rt::Cell local;
            const Map* map = MapHolding(MapManager::GetGridPosition(object.WorldPosition()), &local);
            if (!map) continue;
            const rt::Image& picture = pictures.at(map);
            // Cell rows count upwards and picture rows downwards: on a map 10 cells high, row 0
            // starts at pixel (10 - 1 - 0) * 16 = 144.
            const int x = local.x * 16, y = (map->y - 1 - local.y) * 16;
            // The cell's own corner pixel belongs to the black ring; the red one is met a pixel
            // further in, at the left side and near the lower right corner.
            EXPECT_EQ(picture.At(x, y), black) << object.Name();
            EXPECT_EQ(picture.At(x + 1, y + 8), red) << object.Name();
            EXPECT_EQ(picture.At(x + 14, y + 14), red) << object.Name();
            ++fights;
        }
        return true;
    });
    // Without this the test would pass if the walk found no fight at all.
    EXPECT_GT(fights, 0);
}

TEST_F(WorldMapExportTest, AFolderThatCannotBeMadeIsAnError) {
    Load();
    // A plain file stands where the parent folder would have to be, so no folder can be made
    // beneath it.
    const auto file = user / "not_a_folder";
    std::ofstream(file) << "x";
    std::ostringstream out;
    EXPECT_NE(ExportWorldMaps(app->GetScene(), (file / "maps").string(), out).find("cannot make the folder"),
              std::string::npos);
}

}  // namespace
