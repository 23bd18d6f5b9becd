// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "game/combat/creature.h"
#include "game/encounters/encounter_fixed_combat_extended.h"
#include "game/encounters/puzzle/encounter_damage.h"
#include "game/encounters/puzzle/encounter_gvozden_corridor.h"
#include "game/encounters/puzzle/encounter_remove_if_stepped.h"
#include "game/encounters/puzzle/encounter_teleport.h"
#include "game/encounters/puzzle/encounter_tile_switch.h"
#include "game/managers/data_manager.h"
#include "puzzles_fixture.h"
#include "support/authoring_error.h"

namespace {

// Puts traps one step east of the party and checks what a step on them costs, where the party ends
// up and which view is left. A trap that kills must close before the defeat is shown, so that
// reviving leads straight back to exploring; Revive checks that path. The teleporter's effect
// icons are shared statics, set by the tests that need them and cleared afterwards.
class TrapsTest : public PuzzleTest {
protected:
    // The icons point at objects of this test's scene. They are cleared before the base tears
    // down, so that no later test finds a pointer to an object that is gone.
    void TearDown() override {
        DataManager::iconHit = DataManager::iconMagic = nullptr;
        PuzzleTest::TearDown();
    }
    rt::SceneObject& Effect(const std::string& name) {
        auto& effect = At(name, 0, 0, false);
        effect.SetActive(false);
        return effect;
    }
    // At puts the landing in the middle of cell (0, 0), so its position is overwritten with the
    // wanted one.
    EncounterTeleport& Pad(int x, int y, rt::Vec3 to) {
        auto& target = At("Landing", 0, 0, false);
        target.localPosition = to;
        auto& pad = Made<EncounterTeleport>(At("Pad", x, y), "EncounterTeleport");
        pad.target = &target;
        return pad;
    }
    // The button is sent without a step, so the view is checked right after the defeat closes. A
    // failed ASSERT leaves only this helper, which is why callers wrap it in
    // ASSERT_NO_FATAL_FAILURE.
    void Revive() {
        ASSERT_EQ(GameManager::view, victory);
        EXPECT_FALSE(victory->won);
        GameManager::OnButton(4);
        EXPECT_EQ(GameManager::view, view);
        EXPECT_FALSE(party->IsDead());
    }
};

// After the first step the planks' object is inactive, so walking off and on again meets nothing.
// The state is saved as inactive, and Reset brings the planks back.
TEST_F(TrapsTest, WhatGivesWayUnderfootIsGoneUntilANewGame) {
    auto& object = At("Rotten planks", 6, 5);
    auto& planks = Made<EncounterRemoveIfStepped>(object, "EncounterRemoveIfStepped");
    Explore();
    planks.Reset();
    Press(5);
    EXPECT_EQ(GameManager::view, view);
    EXPECT_FALSE(object.ActiveSelf());
    EXPECT_EQ(planks.state(), EncounterState::inactive);
    Press(3);
    Press(5);
    EXPECT_EQ(GameManager::view, view);
    planks.Reset();
    EXPECT_TRUE(object.ActiveSelf());
}

// The first step takes 4 from each member, 20 to 16. Before the second the points are set to 4 and
// 1, so one member falls to exactly 0 and the other has less than the damage; the party counts as
// dead.
TEST_F(TrapsTest, SpikesHurtEveryStepAndAPartyTheyKillSeesTheDefeatOnce) {
    auto& spikes = Made<EncounterDamage>(At("Spikes", 6, 5), "EncounterDamage");
    spikes.damage = 4;
    party->respawnPosition = {2.5f, 8.5f, 0};
    Explore();
    Press(5);
    EXPECT_EQ(GameManager::view, view);
    EXPECT_EQ(ada->hpActual, 16);
    EXPECT_EQ(bo->hpActual, 16);
    ada->hpActual = 4;
    bo->hpActual = 1;
    Press(3);
    Press(5);
    EXPECT_TRUE(party->IsDead());
    EXPECT_EQ(victory->lastView, view) << "the trap closed before the defeat opened";
    ASSERT_NO_FATAL_FAILURE(Revive());
    EXPECT_EQ(PartyCell(), (rt::Cell{2, 8, 0}));
}

// The landing, the new respawn place and the start are three different cells, so a mix-up between
// them would show. The damage of 3 leaves 17 of 20 points, and the magic effect is placed where
// the party arrives, not at the pad.
TEST_F(TrapsTest, ATeleporterCarriesThePartyAndMayStingOnTheWay) {
    DataManager::iconHit = &Effect("Hit");
    DataManager::iconMagic = &Effect("Magic");
    auto& pad = Pad(6, 5, {2.5f, 2.5f, 0});
    pad.damage = 3;
    pad.showMagic = true;
    auto& home = At("Home", 0, 0, false);
    home.localPosition = {1.5f, 1.5f, 0};
    pad.respawnPosition = &home;
    Explore();
    Press(5);
    EXPECT_EQ(GameManager::view, view);
    EXPECT_EQ(PartyCell(), (rt::Cell{2, 2, 0}));
    EXPECT_EQ(party->respawnPosition, home.WorldPosition());
    EXPECT_EQ(ada->hpActual, 17);
    EXPECT_TRUE(DataManager::iconHit->ActiveSelf());
    EXPECT_TRUE(DataManager::iconMagic->ActiveSelf());
    EXPECT_EQ(DataManager::iconMagic->WorldPosition(), partyObject->WorldPosition());
    // One tick slightly longer than effectSeconds is enough to run out both effects' timers.
    scene.Tick(EncounterTeleport::effectSeconds + 0.01f);
    EXPECT_FALSE(DataManager::iconHit->ActiveSelf());
    EXPECT_FALSE(DataManager::iconMagic->ActiveSelf());
}

// Damage of 30 exceeds the 20 points of each member. The party's respawn place is (8, 8) and the
// landing (2, 2), so the last check tells a revival from an ordinary arrival.
TEST_F(TrapsTest, ATeleporterThatKillsThePartyShowsTheDefeatOnceAfterItHasClosed) {
    DataManager::iconHit = &Effect("Hit");
    auto& pad = Pad(6, 5, {2.5f, 2.5f, 0});
    pad.damage = 30;
    party->respawnPosition = {8.5f, 8.5f, 0};
    Explore();
    Press(5);
    EXPECT_TRUE(party->IsDead());
    EXPECT_FALSE(DataManager::iconHit->ActiveSelf()) << "no hit flash on the fallen";
    EXPECT_EQ(victory->lastView, view);
    ASSERT_NO_FATAL_FAILURE(Revive());
    EXPECT_EQ(PartyCell(), (rt::Cell{8, 8, 0}));
}

// Pad would supply a target, so the teleporter is made directly here.
TEST_F(TrapsTest, ATeleporterWithoutATargetOrOntoAWallStopsTheStart) {
    Made<EncounterTeleport>(At("Lost pad", 6, 5), "EncounterTeleport");
    EXPECT_EQ(AuthoringErrorOf([&] { Explore(); }), "No target for portal Lost pad");
}

// The wall is painted before start-up, which looks at the ground under the landing, not under the
// pad.
TEST_F(TrapsTest, ATeleporterIntoAWallStopsTheStart) {
    Paint(2, 2, 1, 1, "wall");
    Pad(6, 5, {2.5f, 2.5f, 0});
    EXPECT_EQ(AuthoringErrorOf([&] { Explore(); }), "No land under the target of Pad");
}

// The corridor at (6, 5) with its holes at (7, 6) and (7, 4) and the keeper it wakes at (8, 5).
class CorridorTest : public TrapsTest {
protected:
    // The golem's creature is set before push_back because the list takes a copy. The keeper
    // sleeps by default, its inactive state, until the corridor wakes it. The corridor is given
    // the keeper's scene object, not the component, and looks for the encounter on it at the
    // start.
    void SetUp() override {
        TrapsTest::SetUp();
        top = &Hole("Hole top", 7, 6);
        bottom = &Hole("Hole bottom", 7, 4);
        topRubble = &Effect("Rubble top");
        bottomRubble = &Effect("Rubble bottom");
        auto& keeperObject = At("Keeper", 8, 5);
        keeper = &Made<EncounterFixedCombatExtended>(keeperObject, "EncounterFixedCombatExtended");
        keeper->combatEncounter = &Made<CombatEncounter>(keeperObject, "CombatEncounter");
        EnemyFixed golem;
        golem.creature = &Made<Creature>(At("Golem", 0, 0, false), "Creature");
        keeper->combatEncounter->enemiesFixed.push_back(golem);
        keeper->defaultState = EncounterState::inactive;
        corridorObject = &At("Corridor", 6, 5);
        corridor = &Made<EncounterGvozdenCorridor>(*corridorObject, "EncounterGvozdenCorridor");
        corridor->hole1 = top;
        corridor->hole2 = bottom;
        corridor->holeHiderTop = topRubble;
        corridor->holeHiderBottom = bottomRubble;
        corridor->combatEncounter = &keeperObject;
        corridor->spriteBoulder = Picture("boulder");
        corridor->text = "Rumble.";
    }
    // Unlike a door, a hole shows "wall" while it is off, so the passage looks like solid wall
    // until the boulder breaks it.
    EncounterTileSwitch& Hole(const std::string& name, int x, int y) {
        auto& hole = At(name, x, y, false).AddComponent<EncounterTileSwitch>();
        hole.tileOff = Tile("wall");
        hole.tileOn = Tile("open");
        return hole;
    }
    // The five signs must change together: when done, both holes are open, both heaps of rubble
    // show and the corridor's own object is hidden so it cannot be met again; otherwise the
    // reverse.
    void ExpectCorridor(bool done) {
        EXPECT_EQ(TileName(7, 6), done ? "open" : "wall");
        EXPECT_EQ(TileName(7, 4), done ? "open" : "wall");
        EXPECT_EQ(topRubble->ActiveSelf(), done);
        EXPECT_EQ(bottomRubble->ActiveSelf(), done);
        EXPECT_EQ(corridorObject->ActiveSelf(), !done);
    }

    EncounterTileSwitch *top = nullptr, *bottom = nullptr;
    rt::SceneObject *topRubble = nullptr, *bottomRubble = nullptr, *corridorObject = nullptr;
    EncounterFixedCombatExtended* keeper = nullptr;
    EncounterGvozdenCorridor* corridor = nullptr;
};

// The two resets stand for a new game and put the keeper to sleep. Stepping in only shows the
// text; the walls break and the keeper wakes, going from inactive to none, when OK is pressed.
TEST_F(CorridorTest, TheBoulderBreaksTheWallsAndWakesTheKeeper) {
    Explore();
    keeper->Reset();
    corridor->Reset();
    ExpectCorridor(false);
    EXPECT_FALSE(keeper->Object().ActiveSelf());
    Press(5);
    ASSERT_EQ(GameManager::view, corridor);
    EXPECT_EQ(Labels(), (std::vector<std::string>{"", "", "", "", "OK", "", "", "", ""}));
    Press(4);
    EXPECT_EQ(GameManager::view, view);
    // corridorState is static, so it is read through the class and is not tied to this fixture's
    // corridor.
    EXPECT_EQ(EncounterGvozdenCorridor::corridorState, EncounterState::done);
    ExpectCorridor(true);
    EXPECT_EQ(keeper->state(), EncounterState::none);
    EXPECT_TRUE(keeper->Object().ActiveSelf());
}

// talked stands between two writes of done to show that any other state closes the holes again.
// Ending on done gives Reset something to undo.
TEST_F(CorridorTest, WritingTheStateAppliesTheCorridor) {
    Explore();
    for (EncounterState state : {EncounterState::done, EncounterState::talked, EncounterState::done}) {
        corridor->state(state);
        EXPECT_EQ(corridor->state(), state);
        ExpectCorridor(state == EncounterState::done);
    }
    corridor->Reset();
    EXPECT_EQ(corridor->state(), EncounterState::none);
    ExpectCorridor(false);
}

// The statue has a trigger area but no encounter. It replaces the keeper before Explore because
// the lookup happens at the start.
TEST_F(CorridorTest, AKeeperThatIsNotSavedStopsTheStart) {
    auto& plain = At("Statue", 3, 3);
    corridor->combatEncounter = &plain;
    EXPECT_EQ(AuthoringErrorOf([&] { Explore(); }), "No serializable encounter in Statue");
}

}  // namespace
