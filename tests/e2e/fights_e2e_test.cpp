// SPDX-License-Identifier: MIT
// The fights of the real content up to the battle itself: the monsters standing on the maps, the
// random fights of the regions, and what a saved game keeps of them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "e2e/game_run.h"
#include "e2e/saved_game_fixture.h"
#include "game/combat/combat_encounter.h"
#include "game/combat/combat_view.h"
#include "game/combat/creature.h"
#include "game/combat/creature_manager.h"
#include "game/encounters/encounter_fixed_combat.h"
#include "game/encounters/encounter_fixed_combat_extended.h"
#include "game/managers/data_manager.h"
#include "game/world/region.h"
#include "game/world/region_state_based.h"
#include "game/world/tile_data.h"
#include "runtime/core/random.h"
#include "support/scripted_random.h"

namespace {

using State = EncounterState;

std::string Label(const nlohmann::json& dump, int button) {
    return dump["buttons"][button]["active"].get<bool>() ? dump["buttons"][button]["label"].get<std::string>()
                                                         : "-";
}
std::vector<std::string> Labels(const nlohmann::json& dump) {
    std::vector<std::string> labels;
    for (int k = 0; k < 9; ++k) labels.push_back(Label(dump, k));
    return labels;
}
std::vector<std::string> Only(std::vector<std::pair<int, std::string>> buttons) {
    std::vector<std::string> labels(9, "-");
    for (const auto& [k, label] : buttons) labels[static_cast<size_t>(k)] = label;
    return labels;
}
std::string MainText(const nlohmann::json& dump) {
    const char* const path = "/WindowScreen/MainText/Text";
    return dump["texts"].contains(path) ? dump["texts"][path].get<std::string>() : "";
}
std::string Record(const GameRun& game, const std::string& name) {
    return "dump " + game.Path(name + ".json").string() + "\nwait 1\nscreenshot " +
           game.Path(name + ".png").string() + "\nwait 1\n";
}

// From the town square out through the north gate, west outside the wall and down to the leeches at
// the edge of the marsh: twenty steps outside the walls, where every step rolls for a random fight.
const std::string kToTheLeechPool = "press 1 1 1 1 1 3 3 3 3 3 3 3 3 3 3 3 7 7 7 7 7 7 7 7\n";

TEST(FightsE2E, AMonsterOnTheMapOffersFightAndExitAndExitStepsBack) {
    GameRun game;
    // Over a copy of the content whose regions never fight, nothing else stops the walk.
    game.Write("script.txt", kToTheLeechPool + Record(game, "leeches") + "press 6\n" + Record(game, "back") +
                                 "press 7\n" + Record(game, "again") + "press 4\n" + Record(game, "fight"));
    const std::filesystem::path quiet = game.CopyDataWithFightChance(0);
    ASSERT_EQ(game.Run("--quick-start --script " + game.Path("script.txt").string(), quiet.string()), 0)
        << game.Output();

    const auto leeches = game.Dump("leeches.json");
    EXPECT_EQ(leeches["view"], "EncounterFixedCombat");
    EXPECT_EQ(leeches["world"]["party"], (std::vector<int>{3, 14}));
    EXPECT_NE(MainText(leeches).find("leeches"), std::string::npos) << MainText(leeches);
    EXPECT_EQ(Labels(leeches), Only({{4, "Fight"}, {6, "Exit"}}));
    const auto back = game.Dump("back.json");
    EXPECT_EQ(back["view"], "ExplorationView");
    EXPECT_EQ(back["world"]["party"], (std::vector<int>{3, 15}));
    EXPECT_EQ(game.Dump("again.json")["view"], "EncounterFixedCombat");
    EXPECT_EQ(game.Dump("fight.json")["view"], "CombatView");
    EXPECT_TRUE(rt::LoadPng(game.Path("leeches.png").string()).Ok());
}

TEST(FightsE2E, ARandomFightOnTheWayAnnouncesItselfAndOffersOnlyFight) {
    GameRun game;
    // Over a copy of the content whose regions fight on every step, the first step out of the gate is
    // met; the rest of the walk's presses find nothing to do on that screen.
    game.Write("script.txt", kToTheLeechPool + Record(game, "ambush") + "press 0 1 2 3 5 6 7 8\n" +
                                 Record(game, "still") + "press 4\n" + Record(game, "fight"));
    const std::filesystem::path always = game.CopyDataWithFightChance(1001);
    ASSERT_EQ(game.Run("--quick-start --script " + game.Path("script.txt").string(), always.string()), 0)
        << game.Output();

    const auto ambush = game.Dump("ambush.json");
    EXPECT_EQ(ambush["view"], "EncounterRandomCombat");
    EXPECT_EQ(ambush["world"]["party"], (std::vector<int>{14, 22}));
    const std::string text = MainText(ambush);
    EXPECT_TRUE(text == "Your adventurers have been ambushed!" ||
                text == "Your adventurers have been attacked!")
        << text;
    EXPECT_EQ(Labels(ambush), Only({{4, "Fight"}}));
    const auto still = game.Dump("still.json");
    EXPECT_EQ(still["view"], "EncounterRandomCombat");  // there is no way around it
    EXPECT_EQ(still["world"]["party"], ambush["world"]["party"]);
    EXPECT_EQ(game.Dump("fight.json")["view"], "CombatView");
    EXPECT_TRUE(rt::LoadPng(game.Path("ambush.png").string()).Ok());
}

// The real game in process, its battles ended by hand as the victory screen will hand them back.
class FightsInGame : public SavedGame {
protected:
    template <class T>
    static T* Encounter(const std::string& name) {
        for (IEncounterSerializable* encounter : SaveManager::encounters)
            if (encounter->encounterIdentifier() == name) return dynamic_cast<T*>(encounter);
        return nullptr;
    }
    // Opens the encounter as stepping onto it does, presses Fight and ends the battle.
    static void FightAndEnd(IEncounter& encounter, bool won) {
        GameManager::PushView(&encounter);
        GameManager::OnButton(4);
        ASSERT_EQ(GameManager::view, CombatView::instance);
        ASSERT_EQ(CombatView::lastView, &encounter);
        CombatView::combatEncounter->won = won;
        CombatView::combatEncounter->lost = !won;
        GameManager::PopView();
        ASSERT_EQ(GameManager::view, ExplorationView::instance);
    }
    static Region* RegionNamed(const std::string& name) {
        for (Region* region : MapManager::regions)
            if (region->Object().Name() == name) return region;
        return nullptr;
    }
    TileData* Ground(const std::string& name) {
        rt::SceneObject* object = app->GetScene().Find("/World/TileData/" + name);
        return object ? object->GetComponent<TileData>() : nullptr;
    }
};

TEST_F(FightsInGame, AWonFightStaysGoneAfterSavingAndLoadingAndALostOneStaysOnTheMap) {
    auto* lookout = Encounter<EncounterFixedCombat>("Goblin lookout");
    auto* wolves = Encounter<EncounterFixedCombat>("Wolves in the pines");
    auto* ogre = Encounter<EncounterFixedCombatExtended>("Ogre on the road");
    ASSERT_TRUE(lookout && wolves && ogre);
    ASSERT_NO_FATAL_FAILURE(FightAndEnd(*lookout, true));
    ASSERT_NO_FATAL_FAILURE(FightAndEnd(*wolves, false));
    ASSERT_NO_FATAL_FAILURE(FightAndEnd(*ogre, false));
    EXPECT_EQ(lookout->state(), State::inactive);
    EXPECT_EQ(wolves->state(), State::active);
    EXPECT_EQ(ogre->state(), State::talked);
    SaveManager::saveSlot = 1;
    ASSERT_TRUE(SaveManager::Save()) << SaveManager::lastSaveError;

    ASSERT_NO_FATAL_FAILURE(Restart());
    lookout = Encounter<EncounterFixedCombat>("Goblin lookout");
    ogre = Encounter<EncounterFixedCombatExtended>("Ogre on the road");
    ASSERT_TRUE(lookout && ogre);
    ASSERT_TRUE(SaveManager::Load(1));
    EXPECT_EQ(lookout->state(), State::inactive);
    EXPECT_FALSE(lookout->Object().ActiveSelf());
    EXPECT_EQ(Encounter<EncounterFixedCombat>("Wolves in the pines")->state(), State::active);
    EXPECT_EQ(ogre->state(), State::talked);
    EXPECT_TRUE(ogre->Object().ActiveSelf());
}

TEST_F(FightsInGame, TheWildsAreStirredUpWhileTheBrigandsHoldTheRoad) {
    Region* wilds = RegionNamed("Wilds");
    auto* camp = Encounter<EncounterFixedCombat>("Brigand camp");
    TileData* road = Ground("Road");
    ASSERT_TRUE(wilds && camp && road);
    // A draw of 20 out of 1001 is below the stirred road's chance and above the quiet one's.
    const auto rolls = [&] {
        rt::Random::SetSource(std::make_shared<ScriptedRandom>(std::vector<int>{20}));
        const bool fight = wilds->CheckRandomEncounter(road, nullptr);
        rt::Random::SetSource(std::make_shared<rt::SeededRandom>(std::random_device{}()));
        return fight;
    };
    EXPECT_TRUE(rolls());
    ASSERT_NO_FATAL_FAILURE(FightAndEnd(*camp, true));
    EXPECT_FALSE(rolls());
}

// Every region's table as authored: quiet in the town, a fight every 30 to 60 steps on average
// elsewhere, and never a group drawn empty for want of monsters of its groups and level.
TEST_F(FightsInGame, EveryRegionsTableIsQuietInTownAndFullOfMonstersOutside) {
    ASSERT_GE(MapManager::regions.size(), 5u);
    for (Region* region : MapManager::regions) {
        std::vector<const std::vector<RandomEncounter>*> tables = {&region->randomEncounters};
        if (auto* stirred = dynamic_cast<RegionStateBased*>(region))
            tables.push_back(&stirred->extraRandomEncounters);
        const bool town = region->Object().Name() == "Town";
        for (const auto* table : tables) {
            ASSERT_FALSE(table->empty()) << region->Object().Name();
            for (const RandomEncounter& row : *table) {
                SCOPED_TRACE(region->Object().Name() + " " +
                             (row.tile ? row.tile->Object().Name() : "(any)"));
                if (town) {
                    EXPECT_EQ(row.chance, 0);
                    continue;
                }
                EXPECT_GE(1001 / row.chance, 30);
                EXPECT_LE(1001 / row.chance, 60);
                const auto& weights = DataManager::levelTransformations[static_cast<size_t>(row.level - 1)];
                for (size_t column = 0; column < weights.size(); ++column) {
                    if (weights[column] == 0) continue;
                    bool found = false;
                    for (int level = static_cast<int>(column) + 1; level >= 0 && !found; --level)
                        found = !CreatureManager::GetCreatures(level, row.groups).empty();
                    EXPECT_TRUE(found) << "nothing to draw at level " << column + 1;
                }
            }
        }
    }
}

// The monsters standing on the maps fight near the level of the place they stand on.
TEST_F(FightsInGame, EveryMonsterOnTheMapFightsNearItsPlacesLevel) {
    int fights = 0;
    for (IEncounterSerializable* encounter : SaveManager::encounters) {
        auto* fixed = dynamic_cast<EncounterFixedCombat*>(encounter);
        auto* extended = dynamic_cast<EncounterFixedCombatExtended*>(encounter);
        if (!fixed && !extended) continue;
        ++fights;
        rt::Component& component = fixed ? static_cast<rt::Component&>(*fixed) : *extended;
        CombatEncounter* fight = fixed ? fixed->combatEncounter : extended->combatEncounter;
        SCOPED_TRACE(component.Object().Name());
        EXPECT_FALSE(fixed ? fixed->text.empty()
                           : extended->textNone.empty() || extended->textTalked.empty());
        EXPECT_FALSE((fixed ? fixed->vignetteEnemySprites : extended->vignetteEnemySprites).empty());
        const rt::Cell cell = MapManager::GetGridPosition(component.Object().WorldPosition());
        Region* region = MapManager::GetRegion(cell);
        ASSERT_NE(region, nullptr);
        TileData* ground = MapManager::GetTileData(MapManager::groundTilemapStatic->GetTile(cell));
        ASSERT_NE(ground, nullptr);
        EXPECT_TRUE(ground->isLand);
        const RandomEncounter* row = Region::GetEntry(region->randomEncounters, ground);
        ASSERT_NE(row, nullptr);
        int strongest = 0;
        for (const EnemyFixed& enemy : fight->enemiesFixed)
            strongest = std::max(strongest, enemy.creature->level);
        EXPECT_LE(std::abs(strongest - row->level), 2) << "the place's level is " << row->level;
    }
    EXPECT_GE(fights, 8);
}

}  // namespace
