// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "game/combat/combat_encounter.h"
#include "game/combat/combat_map.h"
#include "game/combat/creature.h"
#include "game/combat/creature_manager.h"
#include "game/encounters/encounter_ok.h"
#include "game/encounters/encounter_random_combat.h"
#include "game/managers/data_manager.h"
#include "game/rules/spells/spell.h"
#include "game/stand_in_view.h"
#include "game/world/region.h"
#include "game/world/region_state_based.h"
#include "game/world_fixture.h"
#include "support/authoring_error.h"
#include "support/scripted_random.h"

namespace {

using Calls = std::vector<std::pair<int, int>>;

// The town map of the world fixture marked as one region, a forest record beside the land and water
// ones, a shared combat encounter on the regions' parent, a default battlefield, a party of one
// adventurer and a monster catalogue the tests fill.
class RegionsTest : public WorldTest {
protected:
    // StartWorld comes after the building steps because starting the region looks at its table and
    // its combat encounter, and raises an authoring error when one is missing. The first table
    // therefore has a row, but with chance 0, so steps taken before a test sets its own table do
    // not lead to a fight.
    void SetUp() override {
        WorldTest::SetUp();
        forest =
            Record(*land->Object().Parent(), "Forest", {MakeTile("wood")}, C64Color::darkgreen, true, false);
        land->vignette = Picture("plains");
        forest->vignette = Picture("woods");
        auto& regionsParent = scene.Root().Find("World")->AddChild("Regions");
        fight = &regionsParent.AddComponent<CombatEncounter>();
        auto& object = regionsParent.AddChild("Heath");
        region = &static_cast<Region&>(object.Attach(registry.Create("Region")));
        region->regionTile = regionRecord;
        region->randomEncounters = {{nullptr, 0, 1, {Group::outdoor}}};
        Paint(0, 0, 10, 10, "town", regions);
        battlefield = &scene.Root().AddChild("Battlefield").AddComponent<CombatMap>();
        battlefield->defaultMap = true;
        catalogue = &scene.Root().AddChild("Creatures");
        hero = &Member("Hero");
        StartWorld({hero});
        CreatureManager::creatures.clear();
    }
    void TearDown() override {
        // The list and the default battlefield are static and point into this test's scene, so
        // they are emptied before the next test builds another one.
        CreatureManager::creatures.clear();
        MapManager::defaultCombatMap = nullptr;
        WorldTest::TearDown();
    }

    Creature& Monster(const std::string& name, int level, std::vector<Group> groups = {Group::outdoor}) {
        auto& creature =
            static_cast<Creature&>(catalogue->AddChild(name).Attach(registry.Create("Creature")));
        creature.creatureName = name;
        creature.level = level;
        creature.groups = std::move(groups);
        creature.sprite = Picture(name);
        CreatureManager::creatures.push_back(&creature);
        return creature;
    }
    void Table(std::vector<RandomEncounter> table) { region->randomEncounters = std::move(table); }
    // The table holds the xp at which a level starts, counted from 0: level 5 reads entry 4. A
    // level below 1 would index outside it. With one adventurer the party's average is the hero's
    // own level.
    void PartyLevel(int level) { hero->xp = DataManager::levels[static_cast<size_t>(level - 1)]; }

    // Whether the roll on this ground came up, with the one draw of 0..1000 scripted.
    bool Rolls(TileData* ground, int draw) {
        ScopedRandom random(std::make_shared<ScriptedRandom>(std::vector<int>{draw}));
        const bool fight = region->CheckRandomEncounter(ground, nullptr);
        EXPECT_TRUE(random->Exhausted());
        return fight;
    }

    TileData* forest = nullptr;
    CombatEncounter* fight = nullptr;
    Region* region = nullptr;
    CombatMap* battlefield = nullptr;
    rt::SceneObject* catalogue = nullptr;
    Character* hero = nullptr;
};

// --- How often.

struct SofteningCase {
    // Row level and party level, the row's written chance, and the chance left after softening.
    int level, partyLevel, chance, softened;
};

// The cases follow a divisor of party level minus row level minus 1.5, rounded, and at least 1.
// Row 3 against party 8 gives 5 - 1.5 = 3.5, rounded to 4, so a chance of 100 becomes 25.
TEST_F(RegionsTest, APartyThatOutgrewTheRowMeetsItsFightsMoreRarely) {
    const SofteningCase cases[] = {
        {3, 5, 100, 100},   // two levels over: the divisor is held at 1
        {3, 6, 100, 50},    // 1.5 rounds to 2
        {3, 7, 100, 50},    // 2.5 rounds to 2 (halves go to the even neighbour)
        {3, 8, 100, 25},    // 3.5 rounds to 4
        {3, 9, 100, 25},    // 4.5 rounds to 4
        {2, 9, 100, 16},    // 5.5 rounds to 6; the division drops the rest
        {0, 5, 30, 7},      // 3.5 rounds to 4
        {9, 12, 100, 50},   // the highest row still softened
        {10, 12, 100, 100}  // from level 10 up a row keeps its chance
    };
    for (const SofteningCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "row " << c.level << ", party " << c.partyLevel);
        PartyLevel(c.partyLevel);
        ASSERT_EQ(party->GatAverageCharacterLevel(), c.partyLevel);
        Table({{nullptr, c.chance, c.level, {Group::outdoor}}});
        // A fight comes when the draw is below the chance: with 25 left, 24 fights and 25 does
        // not.
        EXPECT_TRUE(Rolls(land, c.softened - 1));
        EXPECT_FALSE(Rolls(land, c.softened));
    }
}

TEST_F(RegionsTest, AGroundsOwnRowWinsOverTheCatchAllEvenWithNoChance) {
    // A row with a null ground takes whatever has no row of its own. Chance 1001 is above the
    // largest draw of 1000 and so always fights; chance 0 never does.
    Table({{forest, 0, 1, {Group::outdoor}}, {nullptr, 1001, 1, {Group::outdoor}}});
    EXPECT_FALSE(region->CheckRandomEncounter(forest, nullptr));  // no draw is made at all
    EXPECT_TRUE(Rolls(land, 1000));
    EXPECT_TRUE(Rolls(nullptr, 1000));
    Table({{forest, 1001, 1, {Group::outdoor}}});
    EXPECT_FALSE(region->CheckRandomEncounter(land, nullptr));
    const std::vector<RandomEncounter> instead = {{nullptr, 1001, 1, {Group::outdoor}}};
    // A table passed in replaces the region's own for this call, so the missing row no longer
    // matters.
    EXPECT_TRUE(region->CheckRandomEncounter(land, &instead));
}

// --- What comes.

// The draws of a fight of one group: the group count, the level near the row's, the pick among the
// candidates, then the quantity draws; after them each monster's gold and treasure draws (never an
// item), and who goes first.
std::vector<int> OneGroup(int nearDraw, std::vector<int> quantity, int monsters, int first = 0) {
    // The script is read in order, so these numbers must follow the order in which the fight is
    // set up; one draw more or less shifts what comes after. Near draw 0 and quantity {1, 1} with
    // one monster give 1, 0, 0, 1, 1, 0, 1000, 0.
    std::vector<int> draws = {1, nearDraw, 0};
    draws.insert(draws.end(), quantity.begin(), quantity.end());
    for (int m = 0; m < monsters; ++m) draws.insert(draws.end(), {0, 1000});
    // Below 75 the player goes first, from 75 on the monsters do.
    draws.push_back(first);
    return draws;
}

struct QuantityCase {
    const char* name;
    // A limit of 0 means none. Otherwise it caps the exclusive top of the amount's draw, so 3
    // allows at most 2 monsters.
    int creatureLevel, rowLevel, limited;
    bool summons;
    int nearDraw;
    std::vector<int> quantity;  // the bound's draw (none above the row's level), then the amount's
    // The ranges asked for, lowest value included and highest excluded: {1, 10} can give 1 to 9.
    Calls quantityCalls;
    int amount;
};

class RegionQuantity : public RegionsTest, public testing::WithParamInterface<QuantityCase> {};

// Up to the row's level, the first draw sets a bound and the second the amount within it: two
// levels below with draws 5 and 5, {2, 6} gives a bound of 5 and {1, 6} an amount of 5. A monster
// above the row skips the bound and is drawn from {1, 2}, which leaves 1. For a summoner the cut
// comes after the draw: 9 is drawn and 2 come.
TEST_P(RegionQuantity, TheNumberOfMonstersFollowsTheirLevelTheirLimitAndTheirSummoning) {
    const QuantityCase& c = GetParam();
    Creature& monster = Monster("Beast", c.creatureLevel);
    monster.limited = c.limited;
    if (c.summons) {
        auto& call = static_cast<Spell&>(scene.Root().AddChild("Call").Attach(registry.Create("Spell")));
        call.type = SpellType::Summon;
        monster.spells = {&call};
    }
    Table({{nullptr, 1001, c.rowLevel, {Group::outdoor}}});
    auto source = std::make_shared<ScriptedRandom>(OneGroup(c.nearDraw, c.quantity, c.amount));
    ScopedRandom random(source);
    ASSERT_EQ(region->GetRandomEncounter(land, nullptr), fight);
    EXPECT_TRUE(source->Exhausted());
    // Skips the group count, the level draw and the pick, the first three calls, to compare the
    // quantity ranges alone.
    const Calls calls(source->calls.begin() + 3, source->calls.begin() + 3 + c.quantityCalls.size());
    EXPECT_EQ(calls, c.quantityCalls);
    ASSERT_EQ(fight->enemiesRandom.size(), 1u);
    EXPECT_EQ(fight->enemiesRandom[0].creature, &monster);
    EXPECT_EQ(fight->enemiesRandom[0].amount, c.amount);
}

// A draw of 0 near any level gives level 1; 9999 near level 1 gives level 3, looked down from.
const QuantityCase kQuantities[] = {
    {"ThreeBelowTheRow", 1, 4, 0, false, 0, {9, 9}, {{3, 10}, {1, 10}}, 9},
    {"TwoBelow", 1, 3, 0, false, 0, {5, 5}, {{2, 6}, {1, 6}}, 5},
    {"OneBelow", 1, 2, 0, false, 0, {4, 4}, {{1, 5}, {1, 5}}, 4},
    {"AtTheRowsLevel", 1, 1, 0, false, 0, {3, 3}, {{1, 4}, {1, 4}}, 3},
    {"AboveTheRowComesAlone", 2, 1, 0, false, 9999, {1}, {{1, 2}}, 1},
    {"LimitedTwoAlwaysAlone", 1, 4, 2, false, 0, {9, 1}, {{3, 10}, {1, 2}}, 1},
    {"LimitedThreeAtMostTwo", 1, 4, 3, false, 0, {9, 2}, {{3, 10}, {1, 3}}, 2},
    {"ALimitAboveTheBoundChangesNothing", 1, 3, 5, false, 0, {2, 2}, {{2, 6}, {1, 3}}, 2},
    {"ASummonerComesAtMostTwice", 1, 4, 0, true, 0, {9, 9}, {{3, 10}, {1, 10}}, 2},
};
INSTANTIATE_TEST_SUITE_P(Regions, RegionQuantity, testing::ValuesIn(kQuantities),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RegionsTest, EachMonstersGoldIsBoundedByItsLevel) {
    const int bounds[] = {2, 4, 6, 12, 16, 23, 32, 45, 63, 88, 123, 135, 149};
    // The bound is exclusive: level 1 has 4, so a monster of that level carries 0 to 3 gold.
    for (int level = 0; level <= 12; ++level) EXPECT_EQ(Region::GoldBound(level), bounds[level]) << level;
}

TEST_F(RegionsTest, AFightIsFilledFromTheRowOfTheGroundWithTheBattlefieldAndPictureOfThePlace) {
    Creature& goblin = Monster("Goblin", 1, {Group::goblin});
    Monster("Wolf", 1, {Group::outdoor});
    Table({{forest, 1001, 1, {Group::goblin}}, {nullptr, 1001, 1, {Group::outdoor}}});
    auto& woods = scene.Root().AddChild("Woods").AddComponent<CombatMap>();
    // Read as x, y, width and height: x runs from 1 over 5 cells to 5, and height -3 from 6 covers
    // y 3 to 5, which gives the corners checked below.
    woods.enemyPositions = {1, 6, 5, -3};  // written the other way round
    forest->combatMap = &woods;
    // Leftovers of an earlier fight; filling the shared encounter again must drop both the item
    // and the fixed enemy.
    fight->items = {nullptr};
    fight->enemiesFixed = {EnemyFixed({1, 1}, &goblin, 0)};
    {
        // Two goblins with 3 and 1 gold, the ambushers.
        auto source = std::make_shared<ScriptedRandom>(std::vector<int>{1, 0, 0, 2, 2, 3, 1000, 1, 1000, 75});
        ScopedRandom random(source);
        // The script reads: one group, level 1, first candidate, bound 2, amount 2, then gold 3
        // and 1 with a treasure draw of 1000 after each, and 75 for who goes first.
        ASSERT_EQ(region->GetRandomEncounter(forest, nullptr), fight);
        EXPECT_TRUE(source->Exhausted());
        EXPECT_EQ(source->calls[5], (std::pair<int, int>{0, 4}));  // the gold bound of level 1
    }
    EXPECT_TRUE(fight->enemiesFixed.empty());
    ASSERT_EQ(fight->enemiesRandom.size(), 1u);
    const EnemyRandom& group = fight->enemiesRandom[0];
    EXPECT_EQ(group.creature, &goblin);
    EXPECT_EQ(group.amount, 2);
    EXPECT_EQ(group.bonus, 0);
    EXPECT_EQ(group.minPos, (GridPos{1, 3}));
    EXPECT_EQ(group.maxPos, (GridPos{5, 5}));
    EXPECT_EQ(fight->gold, 4);
    EXPECT_TRUE(fight->items.empty());
    EXPECT_FALSE(fight->playerGoesFirst);
    EXPECT_EQ(fight->combatMap, &woods);
    EXPECT_EQ(fight->combatVignete, forest->vignette);

    // The region's own picture and battlefield win; the default battlefield stands in for none.
    regionRecord->vignette = Picture("heath");
    auto& heath = scene.Root().AddChild("Heath field").AddComponent<CombatMap>();
    regionRecord->combatMap = &heath;
    {
        auto random =
            std::make_unique<ScopedRandom>(std::make_shared<ScriptedRandom>(OneGroup(0, {1, 1}, 1, 74)));
        ASSERT_EQ(region->GetRandomEncounter(land, nullptr), fight);
    }
    EXPECT_EQ(fight->enemiesRandom[0].creature->creatureName, "Wolf");
    EXPECT_TRUE(fight->playerGoesFirst);
    EXPECT_EQ(fight->combatMap, &heath);
    EXPECT_EQ(fight->combatVignete, regionRecord->vignette);
    regionRecord->combatMap = nullptr;
    regionRecord->vignette = nullptr;
    // With the region's battlefield cleared above and the ground's cleared here, the default one
    // is left.
    land->combatMap = nullptr;
    {
        auto random =
            std::make_unique<ScopedRandom>(std::make_shared<ScriptedRandom>(OneGroup(0, {1, 1}, 1)));
        ASSERT_EQ(region->GetRandomEncounter(land, nullptr), fight);
    }
    EXPECT_EQ(fight->combatMap, battlefield);
    EXPECT_EQ(fight->combatVignete, land->vignette);
}

TEST_F(RegionsTest, AGroupMayStayEmptyAndOnlyAFightWithoutAnyMonsterIsNone) {
    // Level 2 is one above the row, so the goblin is a candidate only when the level draw reaches
    // 2.
    Monster("Goblin", 2, {Group::goblin});
    Table({{nullptr, 1001, 1, {Group::goblin}}});
    {
        // Three groups; only the second draws level 2 (9301 near level 1), the others find nothing below.
        auto source = std::make_shared<ScriptedRandom>(std::vector<int>{3, 0, 9301, 0, 1, 9000, 0, 1000, 0});
        ScopedRandom random(source);
        // The gold, treasure and first-turn draws come after all groups are settled: the third
        // group's 9000 still stands before the goblin's 0 and 1000.
        ASSERT_EQ(region->GetRandomEncounter(land, nullptr), fight);
        EXPECT_TRUE(source->Exhausted());
    }
    ASSERT_EQ(fight->enemiesRandom.size(), 3u);
    EXPECT_EQ(fight->enemiesRandom[0].creature, nullptr);
    EXPECT_EQ(fight->enemiesRandom[0].amount, 0);
    EXPECT_NE(fight->enemiesRandom[1].creature, nullptr);
    EXPECT_EQ(fight->enemiesRandom[2].creature, nullptr);
    {
        // Two groups that both draw level 1 find nobody, and setting up ends there: no gold or
        // first-turn draw is scripted.
        ScopedRandom random(std::make_shared<ScriptedRandom>(std::vector<int>{2, 0, 0}));
        EXPECT_EQ(region->GetRandomEncounter(land, nullptr), nullptr);
    }
}

TEST_F(RegionsTest, ACellWithoutAGroundRecordNeverFights) {
    Monster("Goblin", 1);
    Table({{nullptr, 1001, 1, {Group::outdoor}}});
    EXPECT_EQ(region->GetRandomEncounter(nullptr, nullptr), nullptr);
    ground->SetTile(PartyCell(), MakeTile("unknown ground"));  // a tile no record describes
    auto& object = scene.Root().AddChild("Random fight");
    // The screen for random fights is present, so an unchanged view at the end means that no fight
    // came, not that there was nothing to open it.
    object.Attach(registry.Create("EncounterRandomCombat"));
    scene.Activate(object);
    StandInView exploration;
    GameManager::view = &exploration;
    auto source = std::make_shared<ScriptedRandom>(std::vector<int>{1000});
    ScopedRandom random(source);
    MapManager::DoRandomEncounter();  // the roll passes through the catch-all row, the set-up gives none
    EXPECT_TRUE(source->Exhausted());
    EXPECT_EQ(GameManager::view, &exploration);
}

// --- The roll after every step.

TEST_F(RegionsTest, AStepThatRollsAFightOpensTheRandomFightScreenWithTheRegionsFight) {
    Monster("Goblin", 1);
    Table({{nullptr, 1001, 1, {Group::outdoor}}});
    auto& object = scene.Root().AddChild("Random fight");
    auto& screen =
        static_cast<EncounterRandomCombat&>(object.Attach(registry.Create("EncounterRandomCombat")));
    scene.Activate(object);
    auto& exploration = scene.Root().AddChild("Exploration").AddComponent<ExplorationView>();
    exploration.Created();
    GameManager::view = &exploration;
    {
        std::vector<int> draws = OneGroup(0, {1, 1}, 1);
        draws.insert(draws.begin(), 1000);  // the roll itself
        ScopedRandom random(std::make_shared<ScriptedRandom>(draws));
        party->Move({1, 0});
    }
    EXPECT_EQ(PartyCell(), (rt::Cell{6, 5, 0}));
    EXPECT_EQ(GameManager::view, &screen);
    EXPECT_EQ(screen.combatEncounter, fight);
    EXPECT_EQ(screen.lastView, &exploration);

    Table({{nullptr, 0, 1, {Group::outdoor}}});
    GameManager::view = &exploration;
    party->Move({1, 0});  // no chance, no draw
    EXPECT_EQ(GameManager::view, &exploration);
    Paint(0, 0, 10, 10, "sea", regions);  // a region tile no region owns
    // The table is a sure fight again, so the missing region is the one thing that keeps it away.
    Table({{nullptr, 1001, 1, {Group::outdoor}}});
    party->Move({-1, 0});
    EXPECT_EQ(GameManager::view, &exploration);
}

TEST_F(RegionsTest, ARegionWithoutItsTableOrItsEncounterIsAnAuthoringMistake) {
    auto& lonely = scene.Root().AddChild("Lonely");
    auto& alone = static_cast<Region&>(lonely.Attach(registry.Create("Region")));
    // Given a row so that the table cannot be the mistake reported; what is missing is a combat
    // encounter above the object.
    alone.randomEncounters = {{nullptr, 0, 1, {Group::outdoor}}};
    EXPECT_EQ(AuthoringErrorOf([&] { scene.Activate(lonely); }), "No combat encounter mapped to Lonely");
    region->randomEncounters.clear();
    EXPECT_EQ(AuthoringErrorOf([&] { region->Started(); }), "No random encounters in Heath");
}

// --- A region that follows an encounter.

class StateBasedRegionTest : public RegionsTest {
protected:
    void SetUp() override {
        RegionsTest::SetUp();
        auto& campObject = scene.Root().AddChild("Camp");
        camp = &static_cast<EncounterOK&>(campObject.Attach(registry.Create("EncounterOK")));
        auto& object = fight->Object().AddChild("Stirred heath");
        stirred = &static_cast<RegionStateBased&>(object.Attach(registry.Create("RegionStateBased")));
        stirred->regionTile = regionRecord;
        stirred->randomEncounters = {{nullptr, 0, 1, {Group::outdoor}}};
        stirred->encounterObject = &campObject;
        stirred->encounterStates = {EncounterState::active};
        // The two tables differ in chance and group, so a test can tell by the roll and by the
        // monster which was used: the own one never rolls a fight and brings the wolf, the extra
        // one surely rolls and brings the bandit.
        stirred->extraRandomEncounters = {{nullptr, 1001, 1, {Group::bandit}}};
        // Activated after its fields are set, because starting resolves encounterObject and
        // refuses when it finds no encounter there.
        scene.Activate(object);
        bandit = &Monster("Bandit", 1, {Group::bandit});
        Monster("Wolf", 1, {Group::outdoor});
    }
    EncounterOK* camp = nullptr;
    RegionStateBased* stirred = nullptr;
    Creature* bandit = nullptr;
};

TEST_F(StateBasedRegionTest, TheExtraTableHoldsWhileTheWatchedEncounterIsInAListedState) {
    EXPECT_EQ(stirred->encounter, camp);
    camp->Object().SetActive(true);
    // Has chance 0, so a fight can come only from the extra table, which wins even over a table
    // passed in.
    const std::vector<RandomEncounter> ignored = {{nullptr, 0, 1, {Group::outdoor}}};
    {
        ScopedRandom random(std::make_shared<ScriptedRandom>(std::vector<int>{1000}));
        EXPECT_TRUE(stirred->CheckRandomEncounter(land, &ignored));
    }
    {
        ScopedRandom random(std::make_shared<ScriptedRandom>(OneGroup(0, {1, 1}, 1)));
        ASSERT_EQ(stirred->GetRandomEncounter(land, &ignored), fight);
    }
    EXPECT_EQ(fight->enemiesRandom[0].creature, bandit);

    camp->Object().SetActive(false);  // the camp is gone: the region's own table again
    EXPECT_FALSE(stirred->CheckRandomEncounter(land, nullptr));
    {
        // GetRandomEncounter does not ask for the chance, so the row with 0 still fills a fight
        // once called.
        ScopedRandom random(std::make_shared<ScriptedRandom>(OneGroup(0, {1, 1}, 1)));
        ASSERT_EQ(stirred->GetRandomEncounter(land, nullptr), fight);
    }
    EXPECT_EQ(fight->enemiesRandom[0].creature->creatureName, "Wolf");

    camp->Object().SetActive(true);
    stirred->extraRandomEncounters.clear();  // nothing to switch to
    EXPECT_FALSE(stirred->CheckRandomEncounter(land, nullptr));
}

TEST_F(StateBasedRegionTest, WithoutAnEncounterToWatchItRefusesToStart) {
    // An object is there but no encounter on it; the message names the region, not the watched
    // object.
    stirred->encounterObject = &scene.Root().AddChild("Empty field");
    EXPECT_EQ(AuthoringErrorOf([&] { stirred->Started(); }), "No serializable encounter in Stirred heath");
}

}  // namespace
