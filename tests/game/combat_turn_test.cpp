// SPDX-License-Identifier: MIT
// The turn cycle of a fight: starting, playing and ending turns through the queue.
#include <gtest/gtest.h>

#include "combat_turn_fixture.h"
#include "game/combat/combat_action_turn.h"
#include "game/combat/combat_action_wait.h"

namespace {

using CombatTurn = CombatTurnTest;

// Gives the waiting time of the first wait in queue order, passing over empty carriers and other
// steps. Without a wait it gives 0, which matches none of the pauses the tests expect.
float QueuedWait() {
    for (CombatActionObject* carrier : CombatView::actionQueue)
        if (auto* wait = carrier ? dynamic_cast<CombatActionWait*>(carrier->action.get()) : nullptr)
            return wait->waitTime;
    return 0;
}

// No frame is played: StartView itself resets the screen and opens the first turn. The leftovers
// set up beforehand each have to be undone, for a fight still marked won or lost would queue no
// turn, and a selected index of 1 would begin with the goblin.
TEST_F(CombatTurn, AFightStartsOnTheFirstOfTheListWithTheScreenReset) {
    Character& ann = Member("Ann", 3, 1);
    Fighter("Goblin", 3, 5);
    encounter->won = encounter->lost = true;
    CombatView::selectedCombatantID = 1;
    view->projectileObject->SetActive(true);
    DataManager::iconHit->SetActive(true);
    IView* below = spellMenu;  // any view will do as the one the fight returns to
    view->StartView(below);
    EXPECT_EQ(CombatView::lastView, below);
    EXPECT_EQ(view->EndView(), below);
    EXPECT_FALSE(encounter->won || encounter->lost);
    EXPECT_EQ(CombatView::selectedCombatant(), &ann);
    EXPECT_EQ(view->combatState, CombatState::Turn);
    EXPECT_FALSE(Shown(view->projectileObject));
    EXPECT_FALSE(Shown(DataManager::iconHit));
    // The fight screen lies at x = -40, so the view has been moved there.
    EXPECT_EQ(engine->Object().WorldPosition().x, -40);
    EXPECT_EQ(DataManager::cursor->position(), ann.position());
    EXPECT_TRUE(Shown(&DataManager::cursor->Object()));
    EXPECT_EQ(Status(), "Ann (HP: 12)");
    EXPECT_EQ(Buttons()[6], "Pass");
    EXPECT_TRUE(ai->asked.empty());
}

// Covers both ways of passing over the fallen: StartView finds Ann already down and goes on to Bo,
// then DoTurn finds the current fighter down in mid-turn and goes on to Cy.
TEST_F(CombatTurn, TheFallenAreSkippedWhetherTheyLieThereOrFallDuringTheirTurn) {
    Character& ann = Member("Ann", 3, 1);
    Character& bo = Member("Bo", 4, 1);
    Member("Cy", 2, 1);
    ann.hpActual = 0;
    view->StartView(nullptr);
    EXPECT_EQ(CombatView::selectedCombatant(), &bo);
    EXPECT_EQ(view->combatState, CombatState::Turn);

    bo.hpActual = 0;  // struck down by its own spell's blast, say
    view->DoTurn();
    EXPECT_EQ(CombatView::selectedCombatantID, 2);
    EXPECT_EQ(Status(), "Cy (HP: 12)");
}

// With nobody standing the skipping would never end; the fight stops instead.
TEST_F(CombatTurn, AFieldOfTheFallenStartsNoTurnAtAll) {
    Member("Ann", 3, 1, 0);
    Fighter("Goblin", 3, 5, false, 0);
    view->StartView(nullptr);
    EXPECT_TRUE(CombatView::actionQueue.empty());
    // The state stays where the search for a fighter began, since no turn was opened.
    EXPECT_EQ(view->combatState, CombatState::StartCombatant);
    // An empty list is the second case: there is nobody to look up, and StartCombatant has to
    // return without queueing anything.
    CombatView::combatants.clear();
    view->StartCombatant();
    EXPECT_TRUE(CombatView::actionQueue.empty());
}

// The whole lost turn happens within StartView: the effect ages from 2 to 1, the buttons go blank
// and only the closing pause is left in the queue.
TEST_F(CombatTurn, AParalysedCombatantLosesItsTurnToAPauseAndItsEffectsStillAge) {
    struct Case {
        bool fastCombat;
        float pause;
    } cases[] = {{false, 1.0f}, {true, 0.3f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fastCombat);
        GameManager::fastCombat = c.fastCombat;
        CombatView::combatants.clear();
        Character& ann = Member("Ann", 3, 1);
        Character& bo = Member("Bo", 4, 1);
        Fighter("Rat", 3, 5);  // someone to fight, so that the battle goes on
        ann.AddEffect(SpellEffect::Paralyzed, 1, 2);
        // Switched on beforehand so that the check below proves the turn hides it.
        DataManager::iconArea->SetActive(true);
        view->StartView(nullptr);
        EXPECT_EQ(view->combatState, CombatState::EndCombatant);
        EXPECT_EQ(DataManager::cursor->position(), ann.position());
        EXPECT_TRUE(Shown(&DataManager::cursor->Object()));
        EXPECT_FALSE(Shown(DataManager::iconArea));
        EXPECT_EQ(Buttons(), std::vector<std::string>(9, "-"));
        EXPECT_EQ(ann.effects.at(0).duration, 1);
        EXPECT_FLOAT_EQ(QueuedWait(), c.pause);
        // Two frames straddle the end of the pause. At normal speed they reach 0.95 and then 1.05
        // seconds, so the turn must not pass in the first and must pass in the second.
        Frames(1, c.pause - 0.05f);
        EXPECT_EQ(CombatView::selectedCombatant(), &ann);
        Frames(1, 0.1f);
        EXPECT_EQ(CombatView::selectedCombatant(), &bo);
        EXPECT_EQ(view->combatState, CombatState::Turn);
    }
}

// The goblin at (4, 2) stands diagonally from Ann at (3, 1), which is near enough for the Attack
// button. Only the four arrow places, 1, 3, 5 and 7, lose their labels.
TEST_F(CombatTurn, ARootedMemberKeepsItsAttackButGetsNoArrows) {
    Character& ann = Member("Ann", 3, 1);
    Fighter("Goblin", 4, 2);
    ann.AddEffect(SpellEffect::Rooted, 1, 2);
    view->StartView(nullptr);
    EXPECT_EQ(CombatView::moves, 0);
    EXPECT_EQ(CombatView::attacks, 1);
    EXPECT_EQ(Buttons(), (std::vector<std::string>{"Attack", "-", "-", "-", "View", "-", "Pass", "-", "-"}));
}

// Damage stops at 1 hit point: 3 - 5 leaves 1, a toad already at 1 stays there, and 10 - 2 leaves
// 8. EndCombatant is called directly, so no turn has to be played first.
TEST_F(CombatTurn, PoisonBitesAtTheEndOfATurnButNeverKills) {
    struct Case {
        int hp, poison, left;
    } cases[] = {{3, 5, 1}, {1, 5, 1}, {10, 2, 8}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hp);
        CombatView::combatants.clear();
        Creature& toad = Fighter("Toad", 2, 4, false, c.hp);
        Member("Ann", 3, 1);
        toad.AddEffect(SpellEffect::Poisoned, c.poison, 3);
        CombatView::selectedCombatantID = 0;
        // The poison is applied at once, but the next fighter is selected only when the pause that
        // shows the icon has run out.
        view->EndCombatant();
        EXPECT_EQ(toad.hpActual, c.left);
        EXPECT_EQ(Status(), "Toad (HP: " + std::to_string(c.left) + ")");
        EXPECT_TRUE(Shown(DataManager::iconPoison));
        EXPECT_EQ(DataManager::iconPoison->WorldPosition(), toad.position());
        EXPECT_FLOAT_EQ(QueuedWait(), 1.0f);
        Frames(1, 1.0f);
        EXPECT_FALSE(Shown(DataManager::iconPoison));
        EXPECT_EQ(CombatView::selectedCombatantID, 1);
    }
}

// Each counter is judged by itself: 1 and -1 add up to zero, yet the turn goes on because one of
// them is still above zero.
TEST_F(CombatTurn, ATurnEndsWhenNeitherMovesNorAttacksAreLeftAndBelowZeroCountsAsSpent) {
    struct Case {
        int moves, attacks;
        bool ends;
    } cases[] = {{0, 0, true}, {-1, 0, true}, {0, -2, true}, {-1, -1, true}, {1, -1, false}, {-1, 1, false}};
    for (bool monster : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << monster << ": " << c.moves << ", " << c.attacks);
            CombatView::combatants.clear();
            // A monster's closing pause from the previous case may still be queued and would hold
            // back the steps of this one.
            CombatView::actionQueue.clear();
            ai->asked.clear();
            // The same kind of creature serves both sides; the flag alone decides whether DoTurn
            // leaves it to the player or asks the AI.
            Fighter("Summoned", 3, 1, !monster);
            Member("Ann", 4, 1);
            CombatView::selectedCombatantID = 0;
            CombatView::moves = c.moves;
            CombatView::attacks = c.attacks;
            view->DoTurn();
            // Ended: a monster waits out its closing pause, a party member's turn passes at once.
            const bool ended =
                view->combatState == CombatState::EndCombatant || CombatView::selectedCombatantID == 1;
            // A monster with something left asks the AI, which here does nothing and so ends it too.
            EXPECT_EQ(ended, c.ends || monster);
            // The counters are looked at before the AI: a monster with nothing left ends its turn
            // without the AI being asked.
            EXPECT_EQ(ai->asked.size(), monster && !c.ends ? 1u : 0u);
        }
    }
}

// Quick gives Ann two moves. The first step leaves one move and the attack; the second takes both,
// so stepping twice gives up the attack.
TEST_F(CombatTurn, TwoMovesAndOneAttackStepThenAttackButASecondStepEndsTheTurn) {
    Character& ann = Member("Ann", 3, 1);
    Fighter("Goblin", 3, 3);
    ann.AddEffect(SpellEffect::Quick, 1, 3);
    view->StartView(nullptr);
    // The goblin is two squares away at (3, 3), so there is nothing to attack until Ann has
    // stepped up to (3, 2).
    EXPECT_EQ(Buttons()[0], "-");
    view->OnButton(1);
    EXPECT_EQ(At(ann), (GridPos{3, 2}));
    EXPECT_EQ(CombatView::moves, 1);
    EXPECT_EQ(CombatView::attacks, 1);
    EXPECT_EQ(Buttons(),
              (std::vector<std::string>{"Attack", "-", "-", "Left", "View", "Right", "Pass", "Down", "-"}));
    // Held, the queue keeps the next turn back so that the spent counters can be seen.
    CombatAction& held = Hold();
    view->OnButton(3);
    EXPECT_EQ(At(ann), (GridPos{2, 2}));
    EXPECT_EQ(CombatView::moves, 0);
    // From (2, 2) the goblin is still diagonally adjacent, so the attack is gone because of the
    // second step and not for want of a target.
    EXPECT_EQ(CombatView::attacks, 0);
    EXPECT_EQ(view->combatState, CombatState::EndCombatant);
    // Releases the queue, and the next turn begins within this call, without a frame. The queue
    // owns the held step, so the reference is not used again.
    held.EndAction();
    EXPECT_EQ(CombatView::selectedCombatantID, 1);  // the goblin's turn, waiting out its pause
    EXPECT_EQ(view->combatState, CombatState::StartCombatant);
}

TEST_F(CombatTurn, AMonstersTurnAsksTheAIAfterAPauseAndEndsWithOneWhenItIsDone) {
    struct Case {
        bool fastCombat;
        float pause;
    } cases[] = {{false, 0.5f}, {true, 0.2f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fastCombat);
        GameManager::fastCombat = c.fastCombat;
        CombatView::combatants.clear();
        ai->asked.clear();
        Creature& goblin = Fighter("Goblin", 3, 5);
        // With two moves, one is left after the AI's single step, which gives DoTurn a reason to
        // ask it a second time.
        goblin.numMoves = 2;
        Character& ann = Member("Ann", 3, 1);
        ai->steps = 1;
        // Filled with letters so that the blank buttons below prove the monster's turn cleared
        // them.
        QuorvikEngine::SetButtons("A", "B", "C", "D", "E", "F", "G", "H", "I");
        view->StartView(nullptr);
        EXPECT_EQ(Buttons(), std::vector<std::string>(9, "-"));
        EXPECT_FALSE(Shown(view->topBanner));
        EXPECT_EQ(Status(), "Goblin (HP: 5)");
        EXPECT_FLOAT_EQ(QueuedWait(), c.pause);
        Frames(1, c.pause - 0.05f);
        EXPECT_TRUE(ai->asked.empty());
        // The AI steps once and is asked again at once; then it has nothing left and the turn ends.
        Frames(1, 0.1f);
        // The first question uses the one scripted step and queues another do-turn; the second is
        // answered with false, which ends the turn. Both fall in the frame that ends the opening
        // pause.
        EXPECT_EQ(ai->asked, (std::vector<Combatant*>{&goblin, &goblin}));
        EXPECT_EQ(view->combatState, CombatState::EndCombatant);
        EXPECT_FLOAT_EQ(QueuedWait(), c.pause);
        Frames(1, c.pause - 0.05f);
        EXPECT_EQ(CombatView::selectedCombatant(), &goblin);
        Frames(1, 0.1f);
        EXPECT_EQ(CombatView::selectedCombatant(), &ann);
        EXPECT_EQ(ai->asked.size(), 2u);  // a party member's turn never asks the AI
    }
}

// EndCombatant is called directly because StartView would reset both flags. It would normally
// select the next fighter, but here the index stays at 0 and the queue stays empty.
TEST_F(CombatTurn, AFightThatIsDecidedQueuesNoFurtherTurn) {
    for (bool won : {true, false}) {
        SCOPED_TRACE(won);
        CombatView::combatants.clear();
        Fighter("Goblin", 3, 5);
        Member("Ann", 3, 1);
        encounter->won = won;
        encounter->lost = !won;
        view->EndCombatant();
        EXPECT_TRUE(CombatView::actionQueue.empty());
        EXPECT_EQ(CombatView::selectedCombatantID, 0);
    }
}

TEST_F(CombatTurn, EveryStepForgetsTheSpellAndItemChosenForTheLastOne) {
    Member("Ann", 3, 1);
    Spell& spark = MakeSpell("Spark", SpellType::Damage, SpellTarget::Range);
    CombatView::SetSpell(&spark, nullptr);
    // One move keeps Ann's turn open, so the choice is forgotten by the step itself and not by the
    // turn ending.
    CombatView::moves = 1;
    view->DoTurn();
    EXPECT_EQ(CombatView::selectedSpell, nullptr);
    EXPECT_EQ(CombatView::selectedItem, nullptr);
}

}  // namespace
