// SPDX-License-Identifier: MIT
// The world checks of --check-data on the game's own world, clean as it is and with one fault put in
// at a time: each fault is named by its file and object.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "e2e/loaded_game.h"
#include "game/encounters/encounter_portal.h"
#include "game/encounters/encounter_shop.h"
#include "game/world/map.h"
#include "game/world/region.h"
#include "runtime/scene/scene_object.h"

namespace {

// Runs the world check on the loaded game and compares its list of problems, joined into one text,
// with what is expected. The untouched world must give an empty text. Then a table of faults is
// worked through: each entry changes the live scene, the check must name the fault, and the
// entry's undo must bring the empty text back. All entries share one loaded world, so each undo
// has to be complete before the next fault goes in.
class WorldCheck : public LoadedGame {
protected:
    void SetUp() override {
        LoadedGame::SetUp();
        ASSERT_NO_FATAL_FAILURE(Load());
    }
    // Looks an object up by its full path. ASSERT cannot be used in a function that returns a
    // value, so a wrong path is only recorded by EXPECT; callers must pass paths that exist.
    rt::SceneObject& Object(const std::string& path) {
        rt::SceneObject* found = app->GetScene().Root().Find(path);
        EXPECT_NE(found, nullptr) << path;
        return *found;
    }
    // The object at the path must carry a component of type T, since the result is dereferenced at
    // once.
    template <class T>
    T& On(const std::string& path) {
        return *Object(path).GetComponent<T>();
    }
    // One problem per line; an empty list gives an empty string, which is how a faultless world
    // reads.
    static std::string Joined(const std::vector<std::string>& problems) {
        std::string text;
        for (const std::string& problem : problems) text += problem + "\n";
        return text;
    }
};

TEST_F(WorldCheck, TheGamesOwnWorldIsWhole) { EXPECT_EQ(Joined(app->CheckWorld()), ""); }

TEST_F(WorldCheck, EachFaultIsNamedWithItsFileAndObject) {
    const struct {
        const char* fault;
        std::function<std::function<void()>()> put;  // puts the fault in, gives back what takes it out
        // Searched for as a part of the joined problems, so an entry may stop before details that
        // it does not fix.
        std::string expected;
    } cases[] = {
        {"a portal onto a wall",
         [&] {
             auto& way = On<EncounterPortal>("/Far quests/Ways/Fishers' path");
             rt::SceneObject& wall = Object("/Far quests/Markers").AddChild("On the keep's wall");
             // The middle of cell [301, 3], the cell named in the expected message. The marker
             // stays in the scene after the undo, when no portal points to it any more.
             wall.localPosition = {301.5f, 3.5f, 0};
             rt::SceneObject* before = way.target;
             way.target = &wall;
             // The old target is copied, because the local is gone when the undo runs; the
             // reference leads to the component itself, which stays in the scene.
             return [&way, before] { way.target = before; };
         },
         "scenes/quests_far.json: /Far quests/Ways/Fishers' path: leads to /Far quests/Markers/On the "
         "keep's wall [301, 3] on "},
        {"a table row with no creature of its level",
         [&] {
             auto& row = On<Region>("/World/Regions/Country").randomEncounters.front();
             const int before = row.level;
             row.level = 40;
             return [&row, before] { row.level = before; };
         },
         "scenes/world.json: /World/Regions/Country: randomEncounters row 0 (Grass) finds no creature of "
         "level 40 in [goblin, outdoor]"},
        {"an unreachable map",
         [&] {
             std::vector<std::pair<EncounterPortal*, rt::SceneObject*>> cut;
             const Map& lich = On<Map>("/World/Maps/Lich domain");
             // The map counts as unreachable only when no portal leads there, so every portal into
             // it is cut and remembered with its own target.
             for (auto* way : app->GetScene().Root().GetComponentsInChildren<EncounterPortal>(true))
                 if (way->newMap == &lich) cut.push_back({way, way->target});
             for (auto& [way, target] : cut) way->target = nullptr;
             return [cut] {
                 for (auto& [way, target] : cut) way->target = target;
             };
         },
         "maps/lich_domain.tmj: /World/Maps/Lich domain: no way leads here from the start map Town"},
        {"a region mark without its region",
         [&] {
             auto& region = On<Region>("/World/Regions/Highlands");
             TileData* before = region.regionTile;
             region.regionTile = nullptr;
             return [&region, before] { region.regionTile = before; };
         },
         "maps/country.tmj: /World/Maps/Country: the region mark at ["},
        {"a shop with nothing of its level",
         [&] {
             // Takes whichever shop comes first, so the expected text leaves out its file and
             // object and starts at the colon.
             auto* shop = app->GetScene().Root().GetComponentsInChildren<EncounterShop>(true).front();
             const int before = shop->level;
             shop->level = 40;
             return [shop, before] { shop->level = before; };
         },
         ": the shop finds no wares of level 40 in ["},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fault);
        const std::function<void()> takeOut = c.put();
        const std::string problems = Joined(app->CheckWorld());
        EXPECT_NE(problems.find(c.expected), std::string::npos) << problems;
        // EXPECT does not leave the loop, so the undo runs even after a mismatch and the next
        // fault still starts from the restored world.
        takeOut();
        EXPECT_EQ(Joined(app->CheckWorld()), "");
    }
}

}  // namespace
