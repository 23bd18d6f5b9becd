// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "e2e/game_run.h"
#include "runtime/graphics/png_io.h"

namespace {

std::vector<std::string> Labels(const nlohmann::json& dump) {
    std::vector<std::string> labels;
    for (const auto& button : dump["buttons"]) labels.push_back(button["label"].get<std::string>());
    return labels;
}

std::vector<int> PartyCell(const nlohmann::json& dump) {
    return dump["world"]["party"].get<std::vector<int>>();
}

TEST(WorldE2E, QuickStartExploresTheTownWithTheMovesOnOffer) {
    GameRun game;
    ASSERT_EQ(game.Run("--quick-start --frames 2 --dump " + game.Path("start.json").string()), 0)
        << game.Output();
    const auto dump = game.Dump("start.json");
    EXPECT_EQ(dump["view"], "ExplorationView");
    EXPECT_EQ(dump["world"]["map"], "Town");
    EXPECT_EQ(PartyCell(dump), (std::vector<int>{14, 17}));
    // Every way out of the street is open.
    EXPECT_EQ(Labels(dump), (std::vector<std::string>{"Party", "Up", "Save", "Left", "", "Right", "Options",
                                                      "Down", "Map"}));
}

TEST(WorldE2E, WalkingUpTheStreetReachesTheGateBetweenTheWalls) {
    GameRun game;
    ASSERT_EQ(game.Run("--quick-start --press 1,1,1,1 --dump " + game.Path("gate.json").string()), 0)
        << game.Output();
    const auto dump = game.Dump("gate.json");
    EXPECT_EQ(PartyCell(dump), (std::vector<int>{14, 21}));
    auto labels = Labels(dump);
    labels[4].clear();  // whoever stands at the gate is the encounters' business
    EXPECT_EQ(labels,
              (std::vector<std::string>{"Party", "Up", "Save", "", "", "", "Options", "Down", "Map"}));
}

TEST(WorldE2E, TheMapButtonDrawsTheOverviewInTheTopRightCorner) {
    GameRun game;
    const std::string plain = game.Path("plain.png").string(), mapped = game.Path("mapped.png").string();
    game.Write("script.txt", "press 7\nwait 1\nscreenshot " + plain +
                                 "\nwait 1\npress 8\nwait 1\nscreenshot " + mapped + "\ndump " +
                                 game.Path("map.json").string() + "\n");
    ASSERT_EQ(game.Run("--quick-start --script " + game.Path("script.txt").string()), 0) << game.Output();
    EXPECT_EQ(Labels(game.Dump("map.json"))[8], "No map");
    auto before = rt::LoadPng(plain), after = rt::LoadPng(mapped);
    ASSERT_TRUE(before.Ok() && after.Ok()) << before.error << after.error;
    ASSERT_EQ(before.image->Width(), after.image->Width());
    // The display's top right corner is at frame (560, 16); the overview hangs from it into the
    // top right quarter of the display and nothing else on the display changes (the display ends
    // at frame row 592, where the chin and the keypad begin).
    int inside = 0, outside = 0;
    for (int y = 0; y < 592; ++y) {
        for (int x = 0; x < after.image->Width(); ++x) {
            if (before.image->At(x, y) == after.image->At(x, y)) continue;
            const bool corner = x >= 288 && x < 560 && y >= 16 && y < 320;
            ++(corner ? inside : outside);
        }
    }
    EXPECT_GT(inside, 5000);
    EXPECT_EQ(outside, 0);
}

// The overworld's overview is as big as a map gets: it fills the display and leaves the keypad be.
TEST(WorldE2E, TheOverworldsOverviewFitsTheDisplay) {
    GameRun game;
    const std::string plain = game.Path("plain.png").string(), mapped = game.Path("mapped.png").string();
    game.Write("script.txt", "press 1 1 1 1 1 1 1 4 4\nwait 1\nscreenshot " + plain +
                                 "\nwait 1\npress 8\nwait 1\nscreenshot " + mapped + "\ndump " +
                                 game.Path("map.json").string() + "\n");
    const std::filesystem::path quiet = game.CopyDataWithFightChance(0);
    ASSERT_EQ(game.Run("--quick-start --script " + game.Path("script.txt").string(), quiet.string()), 0)
        << game.Output();
    ASSERT_EQ(game.Dump("map.json")["world"]["map"], "Country");
    auto before = rt::LoadPng(plain), after = rt::LoadPng(mapped);
    ASSERT_TRUE(before.Ok() && after.Ok()) << before.error << after.error;
    int inside = 0, outside = 0;
    for (int y = 0; y < after.image->Height(); ++y) {
        for (int x = 0; x < after.image->Width(); ++x) {
            if (before.image->At(x, y) == after.image->At(x, y)) continue;
            const bool display = x >= 16 && x < 560 && y >= 16 && y < 592;
            const bool mapButton = x >= 384 && y >= 896;  // its label turns to "No map"
            if (!mapButton) ++(display ? inside : outside);
        }
    }
    EXPECT_GT(inside, 100000);
    EXPECT_EQ(outside, 0);
}

}  // namespace
