// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "e2e/game_run.h"
#include "runtime/graphics/png_io.h"

namespace {

// A quick-started party walks out of town by the road north, across the country and over the
// bridge to the cave in the hills, and down into the dungeon. The country leg steps around the
// lost purse and the ogre on the cave road, and the walk goes over a copy of the content whose regions
// never fight, so that nothing stops it on the way. Presses go one a frame.
const std::string kToTheNorthRoad = "press 1 1 1 1 1 1 1\n";
const std::string kToTheCave =
    "press 5 5 5 5 5 5 1 1 1 1 1 5 5 5 5 5 5 1 1 1 1 5 5 5 1 5 5 5 5 5 5 5 1 5 5 1 5 1\n";
const std::string kThroughThePortal = "press 4 4\n";  // the encounter's button, then "Go"

const char* const kPlaces[] = {"town", "country", "dungeon"};

std::string Banner(const nlohmann::json& dump) {
    const auto& texts = dump["texts"];
    const char* const path = "/World/Party/Banner/Label/Text";
    return texts.contains(path) ? texts[path].get<std::string>() : "";
}

// The dump and the screenshot of one place, each given a frame of its own.
std::string Record(const GameRun& game, const std::string& place) {
    return "dump " + game.Path(place + ".json").string() + "\nwait 1\nscreenshot " +
           game.Path(place + ".png").string() + "\nwait 1\n";
}

// The share of lit pixels in the display's top band, more than the party's light reaches above it
// (the party stands at the display's centre; the bezel's edges are left out).
double LitShareAboveTheParty(const rt::Image& shot) {
    int lit = 0, all = 0;
    for (int y = 16; y < 150; ++y) {
        for (int x = 24; x < 548; ++x) {
            const rt::Rgba p = shot.At(x, y);
            lit += p.r >= 16 || p.g >= 16 || p.b >= 16;
            ++all;
        }
    }
    return static_cast<double>(lit) / all;
}

// Reviewers look at the walk's pictures after a run; the scratch folder goes away with the test.
void CopyForReview(const GameRun& game) {
    const char* review = std::getenv("QUORVIK_REVIEW_DIR");
    if (!review || !*review) return;
    const std::filesystem::path dir = std::filesystem::path(review) / "world_walk";
    std::filesystem::create_directories(dir);
    for (const char* place : kPlaces)
        std::filesystem::copy_file(game.Path(std::string(place) + ".png"),
                                   dir / (std::string(place) + ".png"),
                                   std::filesystem::copy_options::overwrite_existing);
}

TEST(WorldWalk, FromTheTownThroughTheCountryDownIntoTheDarkDungeon) {
    GameRun game;
    game.Write("script.txt", kToTheNorthRoad + Record(game, "town") + kThroughThePortal + kToTheCave +
                                 Record(game, "country") + kThroughThePortal + Record(game, "dungeon"));
    const std::filesystem::path quiet = game.CopyDataWithFightChance(0);
    ASSERT_EQ(game.Run("--quick-start --seed 1 --script " + game.Path("script.txt").string(), quiet.string()),
              0)
        << game.Output();
    CopyForReview(game);

    struct Stop {
        const char* place;
        const char* map;
        std::vector<int> party;
        const char* banner;
    } const stops[] = {
        {"town", "Town", {14, 24}, "Road north"},
        {"country", "Country", {136, 32}, "Cave"},
        {"dungeon", "Dungeon", {205, 2}, ""},  // beside the stairs up, which have a banner of their own
    };
    std::vector<double> lit;
    for (const Stop& stop : stops) {
        SCOPED_TRACE(stop.place);
        const auto dump = game.Dump(std::string(stop.place) + ".json");
        EXPECT_EQ(dump["view"], "ExplorationView");
        EXPECT_EQ(dump["world"]["map"], stop.map);
        EXPECT_EQ(dump["world"]["party"].get<std::vector<int>>(), stop.party);
        EXPECT_EQ(Banner(dump), stop.banner);
        const auto shot = rt::LoadPng(game.Path(std::string(stop.place) + ".png").string());
        ASSERT_TRUE(shot.Ok()) << shot.error;
        lit.push_back(LitShareAboveTheParty(*shot.image));
    }
    // Under the open sky the hills above the party show; underground the dark swallows them.
    EXPECT_GT(lit[1], 0.2);
    EXPECT_EQ(lit[2], 0.0);
}

// A map cut short (a failed copy, an editor crash) stops the data check with one line naming it.
TEST(WorldWalk, ATruncatedMapFailsTheDataCheckWithOneLineNamingIt) {
    GameRun game;
    const std::filesystem::path data = game.Path("data");
    std::filesystem::copy(QUORVIK_SOURCE_DIR "/data", data, std::filesystem::copy_options::recursive);
    const std::filesystem::path town = data / "maps/town.tmj";
    std::filesystem::resize_file(town, std::filesystem::file_size(town) / 2);
    EXPECT_EQ(game.Run("--check-data", data.string()), 1);
    const std::string output = game.Output();
    EXPECT_NE(output.find("maps/town.tmj"), std::string::npos) << output;
    ASSERT_FALSE(output.empty());
    EXPECT_EQ(output.find('\n'), output.size() - 1) << output;
}

}  // namespace
