// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <tuple>
#include <utility>
#include <vector>

#include "e2e/game_run.h"
#include "e2e/loaded_game.h"
#include "game/encounters/encounter_mini_manager.h"
#include "game/encounters/encounter_portal.h"
#include "game/encounters/encounter_records.h"
#include "game/encounters/encounter_serializable.h"
#include "game/managers/character_manager.h"
#include "game/managers/game_manager.h"
#include "game/managers/item_manager.h"
#include "game/views/exploration_view.h"
#include "game/world/map.h"
#include "game/world/map_manager.h"
#include "game/world/party.h"
#include "runtime/graphics/png_io.h"

namespace {

// Plays scripted quick-start games and checks the encounters met on the way, then checks the
// loaded encounter content against the maps it stands on. Each scripted test writes its key
// presses with the dump and screenshot commands mixed in, runs the game, and only then reads the
// dumps back as JSON, where Text, Banner and Label pick out what was on screen. The
// EncountersContent tests play nothing: they walk the loaded scene and ask MapManager about the
// cells under it.
std::string Text(const nlohmann::json& dump, const std::string& path) {
    return dump["texts"].contains(path) ? dump["texts"][path].get<std::string>() : "";
}
// The place named in the exploration banner, wherever the scene keeps the banner; empty when hidden.
std::string Banner(const nlohmann::json& dump) {
    // Matching on the ending leaves the front of the path free to change. The length test must
    // come first, because the subtraction below it would wrap round for a path shorter than the
    // suffix.
    const std::string suffix = "/Banner/Label/Text";
    for (auto& [path, text] : dump["texts"].items())
        if (path.size() > suffix.size() &&
            path.compare(path.size() - suffix.size(), suffix.size(), suffix) == 0)
            return text.get<std::string>();
    return "";
}
// A hidden button gives "-", so a test can tell it from a visible button whose label is empty.
std::string Label(const nlohmann::json& dump, int button) {
    return dump["buttons"][button]["active"].get<bool>() ? dump["buttons"][button]["label"].get<std::string>()
                                                         : "-";
}
// A dump or screenshot is taken after the frame's presses: each is followed by a frame of its own.
std::string Dump(const GameRun& game, const std::string& name) {
    return "dump " + game.Path(name).string() + "\nwait 1\n";
}
std::string Shot(const GameRun& game, const std::string& name) {
    return "screenshot " + game.Path(name).string() + "\nwait 1\n";
}
const char* const kMainText = "/WindowScreen/MainText/Text";

// A quick-started party walks: from the town square down a street and up to the baker's door, and
// north through the gate to the road out of town. Presses go one a frame. Outside the walls every
// step rolls for a random fight: the road is walked over a copy of the content whose regions never fight.
const std::string kToTheBaker = "press 7 3 3 3 3 3 3 3 1\n";
// Button 1 steps north, so this is seven cells straight up from the start.
const std::string kToTheNorthRoad = "press 1 1 1 1 1 1 1\n";

TEST(EncountersE2E, TheBakerGreetsOnceAndThenSpeaksHisSecondLine) {
    GameRun game;
    // After the first talk, the pair of 4s does two jobs: the first presses OK to close the
    // greeting, the second presses Talk again at the same door.
    game.Write("script.txt", kToTheBaker + Dump(game, "door.json") + "press 4\n" + Dump(game, "talk.json") +
                                 "press 4 4\n" + Dump(game, "again.json") + Shot(game, "baker.png"));
    ASSERT_EQ(game.Run("--quick-start --script " + game.Path("script.txt").string()), 0) << game.Output();

    const auto door = game.Dump("door.json");
    EXPECT_EQ(door["view"], "ExplorationView");
    EXPECT_EQ(Label(door, 4), "Talk");
    const auto talk = game.Dump("talk.json");
    EXPECT_EQ(talk["view"], "EncounterNPCSimple");
    EXPECT_NE(Text(talk, kMainText).find("Fresh loaves"), std::string::npos) << Text(talk, kMainText);
    // All nine buttons are checked, so a stray choice beside OK fails the test too.
    for (int k = 0; k < 9; ++k) EXPECT_EQ(Label(talk, k), k == 4 ? "OK" : "-") << k;
    const auto again = game.Dump("again.json");
    EXPECT_EQ(again["view"], "EncounterNPCSimple");
    EXPECT_NE(Text(again, kMainText).find("Back again?"), std::string::npos) << Text(again, kMainText);
    EXPECT_TRUE(rt::LoadPng(game.Path("baker.png").string()).Ok());
}

TEST(EncountersE2E, TheNorthRoadCarriesThePartyToTheTownGateInTheCountry) {
    GameRun game;
    // The first 4 opens the portal's question and the second agrees to it. The 3 then steps west,
    // off the arrival cell and onto the gate.
    game.Write("script.txt", kToTheNorthRoad + Dump(game, "road.json") + "press 4\n" +
                                 Dump(game, "ask.json") + "press 4\n" + Dump(game, "arrived.json") +
                                 "press 3\n" + Dump(game, "gate.json") + Shot(game, "gate.png"));
    // The quiet copy keeps the walk repeatable: a random fight would take over the screen, and the
    // remaining presses would go to it instead of moving the party.
    const std::filesystem::path quiet = game.CopyDataWithFightChance(0);
    ASSERT_EQ(game.Run("--quick-start --script " + game.Path("script.txt").string(), quiet.string()), 0)
        << game.Output();

    const auto road = game.Dump("road.json");
    EXPECT_EQ(Label(road, 4), "Go");
    EXPECT_EQ(Banner(road), "Road north");
    const auto ask = game.Dump("ask.json");
    EXPECT_EQ(ask["view"], "EncounterPortal");
    EXPECT_EQ(Label(ask, 4), "Go");
    EXPECT_EQ(Label(ask, 6), "Cancel");
    EXPECT_NE(Text(ask, kMainText).find("open country"), std::string::npos);
    const auto arrived = game.Dump("arrived.json");
    EXPECT_EQ(arrived["view"], "ExplorationView");
    EXPECT_EQ(Banner(arrived), "");
    // One step west of the arrival lies the country's gate back into town.
    const auto gate = game.Dump("gate.json");
    EXPECT_EQ(Label(gate, 4), "Go");
    EXPECT_EQ(Banner(gate), "Town gate");
    EXPECT_TRUE(rt::LoadPng(game.Path("gate.png").string()).Ok());
}

TEST(EncountersE2E, CancelKeepsThePartyOnTheRoad) {
    GameRun game;
    // Here 4 opens the question and 6 declines it.
    game.Write("script.txt", kToTheNorthRoad + "press 4 6\n" + Dump(game, "out.json"));
    const std::filesystem::path quiet = game.CopyDataWithFightChance(0);
    ASSERT_EQ(game.Run("--quick-start --script " + game.Path("script.txt").string(), quiet.string()), 0)
        << game.Output();
    const auto out = game.Dump("out.json");
    EXPECT_EQ(out["view"], "ExplorationView");
    // Go and the banner are still showing, which proves the party stands on the portal's cell and
    // was not moved.
    EXPECT_EQ(Label(out, 4), "Go");
    EXPECT_EQ(Banner(out), "Road north");
}

TEST(EncountersE2E, ACompanionInThePartyRemarksOnTheGraves) {
    GameRun game;
    // No Talk press follows the walk: the remark has to open by itself on the last step.
    game.Write("script.txt", "press 7 5 5 5 5 5 5 5 5 5 1\n" + Dump(game, "out.json"));
    ASSERT_EQ(game.Run("--quick-start --script " + game.Path("script.txt").string()), 0) << game.Output();
    const auto out = game.Dump("out.json");
    EXPECT_EQ(out["view"], "EncounterNPCBark");
    EXPECT_NE(Text(out, kMainText).find("TAMSIN:"), std::string::npos) << Text(out, kMainText);
}

TEST(EncountersE2E, APortalWithoutATargetStopsStartUpNamingThePortal) {
    GameRun game;
    const std::filesystem::path data = game.Path("data");
    // The whole content is copied first, so the damage done below never touches the source tree.
    std::filesystem::copy(QUORVIK_SOURCE_DIR "/data", data, std::filesystem::copy_options::recursive);
    auto scene = nlohmann::json::parse(std::ifstream(data / "scenes/encounters.json"));
    // Both loops bind by reference, since the edit must land in the scene that is written back; by
    // value it would change a copy and the game would start normally.
    for (auto& group : scene["objects"][0]["children"]) {
        if (group["name"] != "Town") continue;
        for (auto& object : group["children"])
            if (object["name"] == "North road") object["components"][0]["target"] = nullptr;
    }
    // The stream is a temporary, closed at the end of this statement, so the file is complete
    // before the run reads it.
    std::ofstream(data / "scenes/encounters.json") << scene.dump(2);
    EXPECT_NE(game.Run("--frames 2", data.string()), 0);
    EXPECT_NE(game.Output().find("No target for portal North road"), std::string::npos) << game.Output();
}

// The encounters as the game loads them, checked against the maps they stand on.
class EncountersContent : public LoadedGame {
protected:
    // A fatal failure inside Load only leaves Load itself; the wrapper makes it end SetUp as well,
    // and the test body is then skipped instead of using a missing scene.
    void SetUp() override {
        LoadedGame::SetUp();
        ASSERT_NO_FATAL_FAILURE(Load());
        encounters = app->GetScene().Find("/Encounters");
        ASSERT_NE(encounters, nullptr);
    }
    // The map whose cells hold a scene position.
    static Map* MapAt(const rt::Vec3& position) {
        for (Map* map : MapManager::maps) {
            // World y grows upward, so the top left corner has the larger y. With corners (0, 10)
            // and (20, 0), the point (5, 3) is inside, while (20, 3) lies on the border and counts
            // as outside.
            const rt::Vec3 tl = map->topLeft->WorldPosition(), br = map->bottomRight->WorldPosition();
            if (tl.x < position.x && position.x < br.x && br.y < position.y && position.y < tl.y) return map;
        }
        return nullptr;
    }
    static bool OnLand(const rt::Vec3& position) {
        return MapManager::IsLand(MapManager::GetGridPosition(position));
    }

    // Found anew by SetUp for each test and owned by the scene, so it must not be deleted here.
    rt::SceneObject* encounters = nullptr;
};

TEST_F(EncountersContent, EverySavedEncounterHasItsOwnNameAndTheSecretsAreCounted) {
    std::set<std::string> names;
    for (IEncounterSerializable* encounter : encounter_records::Collect(*encounters))
        EXPECT_TRUE(names.insert(encounter->encounterIdentifier()).second)
            << encounter->encounterIdentifier();
    EXPECT_EQ(encounters->GetComponentsInChildren<EncounterMiniManager>(true).size(), 1u);
}

// Every land cell a party on foot can reach from the start, walking and taking portals.
std::set<std::tuple<int, int>> ReachableOnFoot(const std::vector<EncounterPortal*>& portals) {
    // The flood fill starts from the party's first cell and from the cells the portals lead to.
    // Every portal must have a target, as it is followed without a check.
    std::vector<rt::Cell> todo{
        MapManager::GetGridPosition(ExplorationView::instance->StartingPosition->WorldPosition())};
    for (const EncounterPortal* portal : portals)
        todo.push_back(MapManager::GetGridPosition(portal->target->WorldPosition()));
    std::set<std::tuple<int, int>> seen;
    // Starting cells are marked as seen up front, so the fill does not queue them again when it
    // reaches them from a neighbour.
    for (const rt::Cell& cell : todo) seen.insert({cell.x, cell.y});
    while (!todo.empty()) {
        const rt::Cell cell = todo.back();
        todo.pop_back();
        // Steps go to the four sides, never diagonally, so two land cells touching only at a
        // corner are not joined.
        for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
            const rt::Cell next{cell.x + dx, cell.y + dy, 0};
            // Marking a cell as it is queued makes the loop end: from (0, 0) the fill queues (1,
            // 0), and when (1, 0) looks back, the insert of (0, 0) fails and nothing is added. The
            // land test comes first, so cells that are not land never enter the result.
            if (MapManager::IsLand(next) && seen.insert({next.x, next.y}).second) todo.push_back(next);
        }
    }
    return seen;
}

TEST_F(EncountersContent, EveryEncounterStandsWhereThePartyCanWalk) {
    const auto reachable = ReachableOnFoot(encounters->GetComponentsInChildren<EncounterPortal>(true));
    for (IEncounter* encounter : encounters->GetComponentsInChildren<IEncounter>(true)) {
        const rt::SceneObject& object = dynamic_cast<rt::Component*>(encounter)->Object();
        // This object is exempt by its name alone; renamed, it would have to stand on a reachable
        // cell like the others.
        if (object.Name() == "Secrets") continue;
        const rt::Cell cell = MapManager::GetGridPosition(object.WorldPosition());
        EXPECT_NE(MapAt(object.WorldPosition()), nullptr) << object.Path();
        EXPECT_TRUE(reachable.count({cell.x, cell.y})) << object.Path();
    }
}

// A portal lands the party on open land of the map it switches to, never on another way out.
TEST_F(EncountersContent, PortalsLeadOntoLandOfTheirNewMap) {
    const auto portals = encounters->GetComponentsInChildren<EncounterPortal>(true);
    // Without this, an empty list would let the loop below pass having checked nothing.
    ASSERT_FALSE(portals.empty());
    for (const EncounterPortal* portal : portals) {
        SCOPED_TRACE(portal->Object().Path());
        ASSERT_NE(portal->target, nullptr);
        const rt::Vec3 arrival = portal->target->WorldPosition();
        EXPECT_TRUE(OnLand(arrival));
        // The new map is optional; a portal that names none skips this check but still has to land
        // on land.
        if (portal->newMap) {
            EXPECT_EQ(MapAt(arrival), portal->newMap);
        }
        // The portal itself is among the others, so its target may not be its own cell either.
        for (const EncounterPortal* other : portals)
            EXPECT_NE(MapManager::GetGridPosition(other->Object().WorldPosition()),
                      MapManager::GetGridPosition(arrival));
        if (portal->respawnPosition) {
            EXPECT_TRUE(OnLand(portal->respawnPosition->WorldPosition()));
        }
    }
}

}  // namespace
