// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "app/palette_file.h"
#include "runtime/assets/assets.h"
#include "runtime/tiled/tiled_tiles.h"

namespace {

// The world's own tileset loads through the same path the game uses, palette check included.
TEST(WorldTilesetTest, LoadsWithEveryTileNamedAndInThePalette) {
    const std::string data = QUORVIK_SOURCE_DIR "/data";
    std::vector<std::string> problems;
    auto palette = LoadPaletteFile(data + "/palette.json", &problems);
    // The streamed text is evaluated only when the assertion fails, so front() is not called on
    // the empty list a successful load leaves.
    ASSERT_TRUE(palette) << problems.front();
    rt::Assets assets(data, palette);
    rt::TileLibrary library;
    std::string error;
    // The set is also entered into library, which is why the lookups by name further down can find
    // its tiles.
    const rt::TileSet* set = rt::LoadTiledTileset(library, assets, "maps/world.tsj", &error);
    ASSERT_TRUE(set) << error;
    EXPECT_EQ(set->name, "world");
    for (const auto& tile : set->tiles) {
        ASSERT_TRUE(tile);
        EXPECT_FALSE(tile->name.empty()) << tile->QualifiedName();
        // Sixteen pixels spanning one unit means that a tile fills exactly one map cell.
        EXPECT_EQ(tile->sprite->rect.w, 16);
        EXPECT_EQ(tile->sprite->WidthUnits(), 1.0f);
    }
    for (const char* name : {"grass", "forest", "deep_water", "river_ne", "bridge_ns", "gate", "ship_e",
                             "ship_w", "dungeon_wall", "stairs_down", "chest", "portal", "torch", "darkness"})
        EXPECT_TRUE(library.Find(name)) << name;
    // Ships stand on water drawn beneath them; the darkness hides everything.
    const rt::Sprite& ship = *library.Find("ship_e")->sprite;
    // At takes image coordinates, so the sprite's corner in the sheet is added. The corner pixel
    // has to be transparent for the water to show.
    EXPECT_EQ(ship.image->At(ship.rect.x, ship.rect.y).a, 0);
    const rt::Sprite& dark = *library.Find("darkness")->sprite;
    EXPECT_EQ(dark.image->At(dark.rect.x + 7, dark.rect.y + 7), (rt::Rgba{0, 0, 0, 255}));
}

}  // namespace
