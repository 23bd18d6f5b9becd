// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "game/audio/audio_manager.h"
#include "game/combat/combat_encounter.h"
#include "game/combat/combat_map.h"
#include "game/combat/combat_view.h"
#include "game/combat/creature.h"
#include "game/combat_encounters_fixture.h"
#include "game/encounters/encounter_fixed_combat.h"
#include "game/encounters/encounter_fixed_combat_extended.h"
#include "game/encounters/encounter_random_combat.h"
#include "game/encounters/encounter_records.h"
#include "game/encounters_fixture.h"
#include "game/managers/text_container.h"
#include "game/rules/spells/spell.h"
#include "game/views/exploration_view.h"
#include "game/views/victory_view.h"
#include "support/authoring_error.h"

namespace {

using State = EncounterState;

// --- The random fight's screen.

class RandomCombatTest : public CombatEncountersTest {
protected:
    // The base set-up goes first because the scene and helpers used here come from it. The screen
    // and the fight are separate objects, joined only when Setup hands one to the other.
    void SetUp() override {
        CombatEncountersTest::SetUp();
        screen = &MakeEncounter<EncounterRandomCombat>("EncounterRandomCombat", "Random fight");
        fight = &Activated<CombatEncounter>(scene.Root().AddChild("Region fight"), "CombatEncounter");
        fight->combatVignete = Picture("plains");
    }
    // Replaces the random groups with one entry for each monster, in order. A null monster stays
    // in as an entry that brings nobody, which lets tests leave a gap.
    void Groups(std::vector<Creature*> monsters) {
        fight->enemiesRandom.clear();
        for (Creature* monster : monsters) fight->enemiesRandom.push_back({1, monster, 0, {0, 3}, {6, 6}});
    }
    // Setup must come before the push: pushing makes the screen current, and it then shows or
    // refuses the fight it was given.
    void Open() {
        screen->Setup(fight);
        GameManager::PushView(screen);
    }

    EncounterRandomCombat* screen = nullptr;
    CombatEncounter* fight = nullptr;
};

TEST_F(RandomCombatTest, AnnouncesAnAttackOrAnAmbushAndOffersOnlyFight) {
    EXPECT_EQ(EncounterRandomCombat::instance, screen);
    Groups({goblin});
    // Who goes first picks the wording: attacked when the party does, ambushed when it does not.
    // The same screen is opened twice, so the text must be worked out anew each time.
    for (bool first : {true, false}) {
        fight->playerGoesFirst = first;
        Open();
        EXPECT_TRUE(Current(*screen));
        EXPECT_EQ(MainText(),
                  first ? "Your adventurers have been attacked!" : "Your adventurers have been ambushed!");
        EXPECT_EQ(Labels(), Only(4, "Fight"));
        EXPECT_EQ(VignetteShows(), "plains");
        EXPECT_EQ(SlotShows(2), "Hero on the map");
        for (int other : {0, 1, 2, 3, 5, 6, 7, 8}) Press(other);
        EXPECT_TRUE(Current(*screen));  // there is no way around a random fight
        // No button leaves this screen, so the test removes it by hand before opening it again.
        GameManager::PopView();
    }
}

// Figures follow the position of the group, starting at slot 1. A group without a monster leaves
// its slot blank and the later ones do not move up, so a wolf in the third group stays in slot 3.
TEST_F(RandomCombatTest, ShowsOneFigureForEachGroupThatGotAMonster) {
    Groups({goblin});
    Open();
    EXPECT_EQ(Figures(), (std::vector<std::string>{"", "Goblin", "", ""}));
    GameManager::PopView();
    Groups({goblin, wolf, goblin});
    Open();
    EXPECT_EQ(Figures(), (std::vector<std::string>{"", "Goblin", "Wolf", "Goblin"}));
    GameManager::PopView();
    Groups({goblin, nullptr, wolf});
    Open();
    EXPECT_EQ(Figures(), (std::vector<std::string>{"", "Goblin", "", "Wolf"}));
}

TEST_F(RandomCombatTest, ClosesAtOnceWithoutAFightToStart) {
    // The group list has not been filled at this point, so the screen finds nothing to fight and
    // hands back to the map by itself.
    Open();  // no group at all
    EXPECT_TRUE(Current(exploration));
    Groups({nullptr});
    Open();
    EXPECT_TRUE(Current(exploration));
    screen->Setup(nullptr);
    GameManager::PushView(screen);
    EXPECT_TRUE(Current(exploration));
    // One return for each of the three refused openings: no groups, only an empty group, and no
    // fight at all. Each must wake the map exactly once.
    EXPECT_EQ(exploration.reactivated, 3);
}

// The battle notes this screen as the view it came from, yet the map must be current once it ends,
// won or lost. The second round also shows that the same fight can be started again.
TEST_F(RandomCombatTest, FightSetsTheBattleUpAndItsEndLeadsBackToTheMap) {
    Groups({goblin, wolf});
    for (bool won : {true, false}) {
        Open();
        Press(4);
        EXPECT_EQ(CombatView::combatEncounter, fight);
        EXPECT_EQ(CombatView::lastView, screen);
        // Two groups with one monster each make two combatants on the enemy side.
        EXPECT_EQ(Monsters().size(), 2u);
        EndBattle(won);
        EXPECT_TRUE(Current(exploration));
    }
}

// --- A monster standing on the map.

class FixedCombatTest : public CombatEncountersTest {
protected:
    // The monster carries its own fight, text and picture, so opening the encounter needs no
    // separate Setup call as the random screen does.
    void SetUp() override {
        CombatEncountersTest::SetUp();
        monster = &Fixed<EncounterFixedCombat>("EncounterFixedCombat", TwoMonsters());
        monster->text = "A goblin and a wolf share a sandwich. They stop.";
        monster->vignette = Picture("glade");
    }
    EncounterFixedCombat* monster = nullptr;
};

// The encounter opens directly, without a button on the map. Slot 6 reads Exit only when leaving
// is allowed, and pressing it otherwise must do nothing.
TEST_F(FixedCombatTest, ShowsItsTextFiguresAndFightWithExitOnlyWhereTheyMayLeave) {
    EXPECT_TRUE(monster->IsImmediate());
    EXPECT_FALSE(monster->ExplorationButtonText().has_value());
    for (bool canLeave : {false, true}) {
        monster->canLeave = canLeave;
        Open(*monster);
        EXPECT_EQ(MainText(), "A goblin and a wolf share a sandwich. They stop.");
        std::vector<std::string> labels = Only(4, "Fight");
        if (canLeave) labels[6] = "Exit";
        EXPECT_EQ(Labels(), labels);
        EXPECT_EQ(VignetteShows(), "glade");
        EXPECT_EQ(SlotShows(2), "Hero on the map");
        EXPECT_EQ(Figures(), (std::vector<std::string>{"", "goblin figure", "wolf figure", ""}));
        Press(6);
        EXPECT_EQ(Current(exploration), canLeave);
        // With leaving allowed, the press has already closed the screen; popping again would
        // remove the map's own view.
        if (!canLeave) GameManager::PopView();
    }
    // With the party hidden, its slot is blank, and with no picture of its own the encounter falls
    // back to one named cell.
    monster->drawParty = false;
    monster->vignette = nullptr;
    Open(*monster);
    EXPECT_EQ(SlotShows(2), "");
    EXPECT_EQ(VignetteShows(), "cell");
}

// Leaving moves the party to its recorded last cell, (3, 4), so it no longer stands where the
// monster is. The monster stays active and can be met again.
TEST_F(FixedCombatTest, ExitPutsThePartyBackOnTheCellItCameFrom) {
    monster->canLeave = true;
    partyObject->Object().SetWorldPosition({4.5f, 4.5f, 0});
    partyObject->gridLastPosition = {3, 4, 0};
    Open(*monster);
    Press(6);
    EXPECT_TRUE(Current(exploration));
    EXPECT_EQ(partyObject->GetGridPosition(), (rt::Cell{3, 4, 0}));
    EXPECT_EQ(monster->state(), State::active);
}

TEST_F(FixedCombatTest, AWonFightTakesTheMonsterOffTheMapForGoodAndALostOneLeavesIt) {
    Open(*monster);
    Press(4);
    // This flag is how the encounter later knows that a battle, and not some other screen, is what
    // it returns from.
    EXPECT_TRUE(monster->combatStarted);
    EXPECT_EQ(CombatView::combatEncounter, monster->combatEncounter);
    EXPECT_EQ(Monsters().size(), 2u);
    EndBattle(false);
    EXPECT_TRUE(Current(exploration));
    EXPECT_EQ(monster->state(), State::active);

    Open(*monster);
    // Opening again clears the flag left by the lost fight; otherwise the old battle could count
    // for the new visit.
    EXPECT_FALSE(monster->combatStarted);
    Press(4);
    EndBattle(true);
    EXPECT_TRUE(Current(exploration));
    // A win changes both the saved state and the object on the map; a loss changes neither, so the
    // fight can be tried again.
    EXPECT_EQ(monster->state(), State::inactive);
    EXPECT_FALSE(monster->Object().ActiveSelf());

    // Saved and loaded, it stays gone; a new game brings it back.
    std::vector<IEncounterSerializable*> all = encounter_records::Collect(*encounters);
    // The list is collected after the win, so it has to include encounters whose objects are
    // switched off. If it missed this one, the reset below could not bring it back.
    const EncounterRecords saved = encounter_records::Save(all);
    encounter_records::ResetAll(all);
    EXPECT_EQ(monster->state(), State::active);
    encounter_records::Apply(all, saved);
    EXPECT_EQ(monster->state(), State::inactive);
    // Reset goes to the encounter's default, which need not be active: one that starts hidden must
    // stay hidden in a new game.
    monster->defaultState = false;
    monster->Reset();
    EXPECT_EQ(monster->state(), State::inactive);
}

// A boss fight plays its own tune; a fight without one, even right after it, the combat screen's.
TEST_F(FixedCombatTest, ABossFightPlaysItsOwnTuneAndOtherFightsTheCombatTune) {
    Activated<AudioManager>(scene.Root().AddChild("Audio"), "AudioManager");
    combatView->music = rt::AudioClip::Make("combat", {0.0f});
    const rt::AudioClipPtr boss = rt::AudioClip::Make("boss", {0.0f});
    // The boss tune goes first so that the second round, with no tune set, would reveal it if it
    // were still playing.
    for (const rt::AudioClipPtr& tune : {boss, rt::AudioClipPtr()}) {
        monster->music = tune;
        Open(*monster);
        Press(4);
        EXPECT_EQ(AudioManager::activeMusic->clip, tune ? boss : combatView->music);
        EndBattle(false);
    }
}

TEST_F(FixedCombatTest, ASubScreenOpenedBeforeTheFightComesBackToTheMonster) {
    Open(*monster);
    GameManager::PushView(&exploration);  // any other screen, closed again
    // Stands in for control coming back after another view closed. As no battle was started, it
    // must show its text again instead of treating the return as the end of a fight.
    monster->SetActive(true);
    EXPECT_FALSE(monster->combatStarted);
    EXPECT_EQ(MainText(), "A goblin and a wolf share a sandwich. They stop.");
    EXPECT_EQ(monster->state(), State::active);
}

TEST_F(FixedCombatTest, SpellsAtTheStartTakeHoldOnEveryMonsterWithoutSavesAndHealsAreSkipped) {
    auto& root = Activated<Spell>(scene.Root().AddChild("Entangle"), "Spell");
    root.type = SpellType::Afflict;
    root.effect = SpellEffect::Rooted;
    root.minAmount = 2;
    root.maxAmount = 4;
    root.value = 1;
    auto& heal = Activated<Spell>(scene.Root().AddChild("Heal"), "Spell");
    heal.type = SpellType::Heal;
    heal.minAmount = heal.maxAmount = 5;
    // The heal is in the list only to be skipped. The script below holds no number for it, and the
    // check that all draws were used rules out a missing one as well.
    monster->spellsAtStartOnEnemies = {&root, &heal};
    Open(*monster);
    {
        // Each copy rolls its hit points; then each monster in turn takes the spell's amount and
        // duration draws. A saving throw or a heal would ask for more.
        auto random = Draws({6, 6, 2, 3, 2, 2});
        Press(4);
        EXPECT_TRUE((*random)->Exhausted());
    }
    ASSERT_EQ(Monsters().size(), 2u);
    // The strength of the effect is the spell's value of 1, not one of the drawn numbers, which
    // were 2 and 3 for this monster.
    EXPECT_EQ(Monsters()[0]->GetEffect(SpellEffect::Rooted), 1);
    EXPECT_EQ(Monsters()[0]->GetEffects(), std::vector<SpellEffect>{SpellEffect::Rooted});
    EXPECT_EQ(Monsters()[1]->GetEffects(), std::vector<SpellEffect>{SpellEffect::Rooted});
    ASSERT_NE(Monsters()[0]->spellEffectObject, nullptr);
    EXPECT_TRUE(Monsters()[0]->spellEffectObject->ActiveSelf());
    // The party stands in the same battle but must be untouched by spells meant for the enemies.
    for (Character* member : partyObject->Members()) EXPECT_TRUE(member->GetEffects().empty());
    EXPECT_TRUE(Current(*combatView));
}

// Both lists have an entry but neither yields anyone: the fixed enemy is null and the random group
// has a count of 0. Checking only for empty lists would let this battle open.
TEST_F(FixedCombatTest, AFightWithoutMonstersIsRefusedAtTheStartAndNeverOpensAnEmptyBattle) {
    monster->combatEncounter->enemiesFixed = {EnemyFixed({1, 4}, nullptr, 0)};
    monster->combatEncounter->enemiesRandom = {{0, goblin, 0, {0, 3}, {6, 6}}};
    Open(*monster);
    Press(4);
    // Refusal happens before anything is marked as started, so the party is back on the map and
    // the monster is still there to be met.
    EXPECT_TRUE(Current(exploration));
    EXPECT_FALSE(monster->combatStarted);
    EXPECT_TRUE(CombatView::combatants.empty());
    EXPECT_EQ(monster->state(), State::active);

    // Calling Started directly brings out the message, which names the encounter so that its
    // author can find it. A fight that was not assigned gets a different message from one without
    // monsters.
    EXPECT_EQ(AuthoringErrorOf([&] { monster->Started(); }),
              "No monsters in the fight of EncounterFixedCombat");
    monster->combatEncounter = nullptr;
    EXPECT_EQ(AuthoringErrorOf([&] { monster->Started(); }),
              "No combat encounter mapped to EncounterFixedCombat");
}

// --- The same with a second word for a party that lost.

class FixedCombatExtendedTest : public CombatEncountersTest {
protected:
    // Has two texts: one for the first meeting and one for when the party returns after losing.
    void SetUp() override {
        CombatEncountersTest::SetUp();
        ogre = &Fixed<EncounterFixedCombatExtended>("EncounterFixedCombatExtended", TwoMonsters());
        ogre->textNone = "An ogre blocks the road.";
        ogre->textTalked = "The ogre again. He remembers you fondly.";
    }
    EncounterFixedCombatExtended* ogre = nullptr;
};

TEST_F(FixedCombatExtendedTest, SpeaksItsSecondLineAfterALostFightAndIsDoneAfterAWin) {
    EXPECT_EQ(ogre->state(), State::none);
    Open(*ogre);
    EXPECT_EQ(MainText(), "An ogre blocks the road.");
    EXPECT_EQ(Figures(), (std::vector<std::string>{"", "goblin figure", "wolf figure", ""}));
    Press(4);
    // The state moves on when the fight starts, not when it ends. A loss therefore needs no
    // further change to bring up the second text on the next visit.
    EXPECT_EQ(ogre->state(), State::talked);
    EndBattle(false);
    EXPECT_TRUE(Current(exploration));
    EXPECT_TRUE(ogre->Object().ActiveSelf());

    Open(*ogre);
    EXPECT_EQ(MainText(), "The ogre again. He remembers you fondly.");
    Press(4);
    EndBattle(true);
    EXPECT_TRUE(Current(exploration));
    // Only a win goes on to done, which also switches the object off and is the state that gets
    // saved.
    EXPECT_EQ(ogre->state(), State::done);
    EXPECT_FALSE(ogre->Object().ActiveSelf());
    EXPECT_EQ(encounter_records::Save({ogre}).encounterStates, std::vector<State>{State::done});
}

// Setting the state also shows or hides the object. For this encounter only none and talked keep
// it on the map; active, which means present for the plain fixed fight, hides it here.
TEST_F(FixedCombatExtendedTest, ItsStateDecidesWhetherItStandsOnTheMap) {
    const std::pair<State, bool> cases[] = {
        {State::none, true}, {State::talked, true}, {State::done, false}, {State::active, false}};
    for (const auto& [state, shown] : cases) {
        ogre->state(state);
        EXPECT_EQ(ogre->state(), state);
        EXPECT_EQ(ogre->Object().ActiveSelf(), shown) << static_cast<int>(state);
    }
    ogre->defaultState = State::talked;
    // The last case left the object hidden, so Reset has to restore the default state and also
    // switch the object back on.
    ogre->Reset();
    EXPECT_EQ(ogre->state(), State::talked);
    EXPECT_TRUE(ogre->Object().ActiveSelf());
}

}  // namespace
