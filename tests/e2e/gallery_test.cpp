// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <set>

#include "e2e/game_run.h"
#include "runtime/graphics/png_io.h"

namespace {

// A picture of a screen: its size, how many colours the display area shows, and a fingerprint.
struct Shot {
    // The zeros double as the result for a picture that could not be loaded.
    int width = 0, height = 0;
    size_t colours = 0;
    size_t fingerprint = 0;
};

// An unreadable or missing file gives an all-zero Shot instead of stopping the test, so the
// caller's size check fails under that screen's name.
Shot Look(const std::filesystem::path& file) {
    auto loaded = rt::LoadPng(file.string());
    if (!loaded.Ok()) return {};
    const rt::Image& image = *loaded.image;
    Shot shot{image.Width(), image.Height(), 0, 0};
    std::set<uint32_t> colours;
    // For a height of 1024 this covers rows 0 to 575, so screens that differ only below that count
    // as identical.
    for (int y = 0; y < image.Height() * 9 / 16; ++y) {  // the display, above the keypad
        for (int x = 0; x < image.Width(); ++x) {
            const rt::Rgba p = image.At(x, y);
            const uint32_t packed = p.r << 16 | p.g << 8 | p.b;
            colours.insert(packed);
            // Multiplying before the XOR makes the order of pixels count: packed values 1 then 2
            // give 1000001, but 2 then 1 give 2000007. Overflow just wraps, as the type is
            // unsigned.
            shot.fingerprint = shot.fingerprint * 1000003u ^ packed;
        }
    }
    shot.colours = colours.size();
    return shot;
}

TEST(GalleryE2E, DrawsEveryScreenIntoAPictureOfItsOwn) {
    GameRun game;
    const std::filesystem::path dir = game.Path("gallery");
    ASSERT_EQ(game.Run("--gallery '" + dir.string() + "'"), 0) << game.Output();
    // Each name must match a PNG the run writes into the folder; extra pictures there go
    // unnoticed.
    const char* expected[] = {
        "encounter",
        "party_sheet",
        "party_overview",
        "formation",
        "formation_place",
        "equipment",
        "equipment_empty_slots",
        "info",
        "save_slots",
        "load_slots",
        "name_entry",
        "name_entry_lower_case",
        "class_choice",
        "level_up",
        "target_selector",
        "options_menu",
        "inventory",
        "inventory_paged",
        "inventory_empty",
        "inventory_shop",
        "inventory_combat",
        "equip",
        "equip_paged",
        "spells",
        "spells_empty",
        "spells_combat",
        "spell_target_heal",
        "spell_target_restore",
        "combat_spell_menu",
        "combat_item_menu",
        "journal",
        "journal_paged",
        "bestiary_list",
        "alert_ok",
        "alert_yes_no",
        "alert_three_answers",
        "alert_gold",
        "text_page_attributes",
        "text_page_effects",
        "text_page_empty",
        "victory_won",
        "victory_gold",
        "victory_lost",
        "battle_turn",
        "battle_target",
    };
    // Equal fingerprints collapse into one entry, so the set ends up smaller than the list when
    // two screens match, or when two pictures fail to load and both give 0.
    std::set<size_t> fingerprints;
    for (const char* name : expected) {
        const Shot shot = Look(dir / (std::string(name) + ".png"));
        EXPECT_EQ(std::make_pair(shot.width, shot.height), std::make_pair(576, 1024)) << name;
        // Frames, pictures, figures and texts in several colours, not an empty or a one-colour screen.
        EXPECT_GE(shot.colours, 10u) << name;
        fingerprints.insert(shot.fingerprint);
    }
    EXPECT_EQ(fingerprints.size(), std::size(expected)) << "two screens came out identical";
}

// A regular file sits where the parent folder would have to be, so creating anything beneath it
// must fail.
TEST(GalleryE2E, AFolderThatCannotBeMadeIsReported) {
    GameRun game;
    game.Write("blocker", "a file where the folder should go");
    EXPECT_EQ(game.Run("--gallery '" + game.Path("blocker").string() + "/inside'"), 1);
    EXPECT_NE(game.Output().find("cannot make"), std::string::npos) << game.Output();
}

}  // namespace
