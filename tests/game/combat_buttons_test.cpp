// SPDX-License-Identifier: MIT
// The keypad of a party member's turn and of target selection, and where the cursor goes when a
// menu hands back a spell.
#include <gtest/gtest.h>

#include "combat_turn_fixture.h"
#include "game/combat/combat_action_attack.h"
#include "game/combat/combat_action_turn.h"
#include "game/rules/items/item.h"

namespace {

// Tests what the nine keys do in the two states that listen to them, Turn and SelectTarget, where
// the same number can mean different things. From Turn a key attacks, looks around, opens a menu
// or passes; in SelectTarget the keys move the cursor, confirm, show info or go back. A menu's
// choice is imitated by storing the spell in CombatView and then activating the view, which
// decides from the spell whether to cast or where to aim. The combatants, the chosen spell and the
// queue are static, so tests that loop over cases reset what the last case left.
class CombatButtons : public CombatDuoTest {
protected:
    // Ann's turn at (3, 1), Bo beside her at (4, 1), a goblin far off at (3, 5).
    void Lineup() {
        Duo();
        goblin = &Fighter("Goblin", 3, 5);
        goblin->sprite = Picture("goblin");
        // Comes last because the turn goes to the first in the list, which must be complete by
        // then; here that is Ann.
        view->StartView(nullptr);
    }
    // A spell handed back by a menu: the combat view becomes the top view again.
    void Chosen(Spell* spell, Item* item = nullptr) {
        // The spell has to be stored first, since activating the view is what acts on it.
        CombatView::SetSpell(spell, item);
        view->SetActive(true);
    }
    // Turns the cursor's place in the world back into a grid cell, so that aims can be compared
    // with the cells given to the fighters.
    GridPos Aimed() const { return CombatView::GetMapPosition(TargetAt()); }

    Creature* goblin = nullptr;
};

TEST_F(CombatButtons, AttackPutsTheCursorOnTheLastFoeWhileItIsStillThereElseOnTheNearest) {
    struct Case {
        const char* situation;
        int lastEnemy;  // index into the foes below; -1 none
        bool lastDead, ranged;
        GridPos aimed;
    } cases[] = {
        {"no last foe: the first one beside", -1, false, false, {4, 2}},
        {"the last foe beside", 2, false, false, {2, 2}},
        {"the last foe out of reach", 3, false, false, {4, 2}},
        {"the last foe out of reach, with range", 3, false, true, {0, 5}},
        {"the last foe fallen", 2, true, false, {4, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.situation);
        CombatView::combatants.clear();
        Creature& archer = Fighter("Archer", 3, 1, true);
        // Seen from (3, 1), Beside and Side both touch the archer diagonally and Near is two cells
        // away. Of the two equals the one listed first wins, so the fallback aim is (4, 2).
        Creature* foes[] = {&Fighter("Near", 3, 3), &Fighter("Beside", 4, 2), &Fighter("Side", 2, 2),
                            &Fighter("Far", 0, 5)};
        // A maximum above 0 is what lets the archer keep a last foe who is out of reach.
        archer.rangeMaxDamage = c.ranged ? 3 : 0;
        view->StartView(nullptr);
        archer.lastEnemy = c.lastEnemy < 0 ? nullptr : foes[c.lastEnemy];
        if (c.lastDead) foes[c.lastEnemy]->hpActual = 0;
        view->OnButton(0);
        EXPECT_EQ(view->combatState, CombatState::SelectTarget);
        EXPECT_EQ(Aimed(), c.aimed);
        // The foe under the cursor is remembered as soon as the aim is set, before anything is
        // confirmed.
        EXPECT_EQ(archer.lastEnemy, CombatView::GetCombatant(c.aimed));
        EXPECT_EQ(CombatView::selectedSpell, nullptr);
    }
}

TEST_F(CombatButtons, AttackWithNobodyToFightAimsAtTheAttackerAndAnAreaAttackAtTheBestCell) {
    Creature& bomber = Fighter("Bomber", 3, 1, true);
    view->StartView(nullptr);
    view->OnButton(0);
    // With no foe about, the attacker is recorded as its own last enemy.
    EXPECT_EQ(bomber.lastEnemy, &bomber);
    EXPECT_EQ(Aimed(), (GridPos{3, 1}));

    Fighter("Goblin", 1, 5);
    Fighter("Goblin", 2, 5);
    bomber.areaAttack = true;
    // Leaves target selection, so that the next press of 0 starts a new attack and does not
    // confirm the old one.
    view->OnButton(6);
    auto draws = Draws({0});
    view->OnButton(0);
    // A blast reaches the cells around its aim, so columns 1 and 2 in rows 4 to 6 all catch both
    // goblins, and (1, 4) comes first among them.
    EXPECT_EQ(Aimed(), (GridPos{1, 4}));  // the first cell of the scan that catches both
}

TEST_F(CombatButtons, ViewLooksFromTheMembersOwnCellAndPassEndsTheTurn) {
    Lineup();
    view->OnButton(4);
    // Looking around shares the SelectTarget state with aiming; this flag alone tells them apart
    // and makes the confirm key do nothing.
    EXPECT_TRUE(view->viewMode);
    EXPECT_EQ(view->combatState, CombatState::SelectTarget);
    EXPECT_EQ(Aimed(), (GridPos{3, 1}));
    EXPECT_EQ(Status(), "Ann (HP: 12, SP: 9)");
    view->OnButton(1);
    EXPECT_EQ(Aimed(), (GridPos{3, 2}));
    EXPECT_EQ(Status(), "<color=#d1e17cff>Nothing here</color>");
    view->OnButton(0);  // only looking: nothing to confirm
    EXPECT_EQ(view->combatState, CombatState::SelectTarget);
    view->OnButton(6);
    EXPECT_FALSE(view->viewMode);
    EXPECT_EQ(view->combatState, CombatState::Turn);
    EXPECT_FALSE(Shown(&DataManager::targetingCursor->Object()));
    // The key that just closed the view now passes, because the state is Turn again.
    view->OnButton(6);
    EXPECT_EQ(CombatView::selectedCombatant(), bo);
}

TEST_F(CombatButtons, TheMenusOpenKnowingWhetherAFoeIsNearAndACellIsFree) {
    struct Case {
        const char* situation;
        std::vector<GridPos> rocks;
        // In the last case Ann stands in the corner at (0, 0), whose only neighbours are the two
        // rocks and the goblin, so there is no cell left to summon to.
        GridPos goblinAt;
        bool enemyTouch, canSummon;
    } cases[] = {
        {"in the open", {}, {3, 5}, false, true},
        {"a goblin beside her", {}, {1, 1}, true, true},
        {"hemmed in by rocks and a goblin", {{1, 0}, {0, 1}}, {1, 1}, true, false},
    };
    // Key 2 opens the items and key 8 the spells; both must receive the same two answers.
    for (int button : {2, 8}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << button << ": " << c.situation);
            CombatView::combatants.clear();
            // The previous case left a menu on top.
            GameManager::view = view;
            battlefield->blockers = c.rocks;
            Member("Ann", 0, 0);
            Fighter("Goblin", c.goblinAt.x, c.goblinAt.y);
            view->StartView(nullptr);
            // A leftover spell is planted so that the null check below proves that opening a menu
            // clears it.
            CombatView::SetSpell(&MakeSpell("Old", SpellType::Heal, SpellTarget::Self), nullptr);
            view->OnButton(button);
            EXPECT_EQ(CombatView::selectedSpell, nullptr);
            if (button == 8) {
                EXPECT_EQ(GameManager::view, spellMenu);
                EXPECT_EQ(spellMenu->lastView, view);
                EXPECT_EQ(CombatCastingView::isEnemyTouch, c.enemyTouch);
                EXPECT_EQ(CombatCastingView::canSummon, c.canSummon);
            } else {
                EXPECT_EQ(GameManager::view, itemMenu);
                EXPECT_EQ(CombatInventoryView::isEnemyTouch, c.enemyTouch);
                EXPECT_EQ(CombatInventoryView::canSummon, c.canSummon);
            }
        }
    }
}

TEST_F(CombatButtons, ConfirmingAnAttackHidesTheCursorAndQueuesTheNextStep) {
    Lineup();
    view->OnButton(0);
    ASSERT_TRUE(Shown(&DataManager::targetingCursor->Object()));
    // Switched on by hand, so that finding it hidden afterwards shows that confirming did it.
    DataManager::iconMagic->SetActive(true);
    // Keeps a step at the head of the queue, so that what the confirmation adds stays there to be
    // counted.
    Hold();
    view->OnButton(0);
    EXPECT_FALSE(Shown(&DataManager::targetingCursor->Object()));
    EXPECT_FALSE(Shown(DataManager::iconMagic));
    EXPECT_EQ(Queued<CombatActionDoTurn>(), 1);
    // Without anything ahead of it, the roll comes at once, and once its pause is over the turn goes on.
    CombatView::actionQueue.clear();
    auto miss = Draws({1});
    // The state is still SelectTarget, so this confirms the same target again.
    view->OnButton(0);
    EXPECT_EQ(Queued<CombatActionAttack>(), 1);
    // The miss pauses for 1 second, so a single frame of 1.1 ends it and lets the queued turn step
    // run.
    Frames(1, 1.1f);
    EXPECT_EQ(view->combatState, CombatState::Turn);
    EXPECT_TRUE(CombatView::actionQueue.empty());
}

TEST_F(CombatButtons, ATeleportFirstPicksWhomAndThenWhere) {
    Lineup();
    Spell& blink = MakeSpell("Blink", SpellType::Teleport, SpellTarget::Range);
    Chosen(&blink);
    EXPECT_EQ(view->combatState, CombatState::SelectTarget);
    EXPECT_EQ(Aimed(), (GridPos{3, 5}));  // not friendly: on the nearest foe
    // The first confirmation only settles who is moved; the spell is not cast until a second one
    // settles where.
    view->OnButton(0);
    EXPECT_TRUE(view->teleportMode);
    EXPECT_EQ(view->teleportTarget, goblin);
    EXPECT_TRUE(Shown(DataManager::iconMagic));
    EXPECT_EQ(DataManager::iconMagic->WorldPosition(), goblin->position());
    EXPECT_EQ(Buttons()[0], "-");  // the goblin's own cell is taken
    view->OnButton(5);
    EXPECT_EQ(Buttons()[0], "Teleport");
    EXPECT_EQ(Buttons()[8], "Back");
    // During the choice of a destination, Back undoes one step and stays in target selection,
    // without opening the menu.
    view->OnButton(8);  // back to choosing whom
    EXPECT_FALSE(view->teleportMode);
    EXPECT_EQ(view->combatState, CombatState::SelectTarget);
    view->OnButton(3);
    view->OnButton(0);
    view->OnButton(1);
    // The second confirmation, on a free cell, ends the teleport: the mode, the cursor and the
    // icon all go.
    view->OnButton(0);
    EXPECT_FALSE(view->teleportMode);
    EXPECT_FALSE(Shown(&DataManager::targetingCursor->Object()));
    EXPECT_FALSE(Shown(DataManager::iconMagic));
}

TEST_F(CombatButtons, ATeleportOfOneselfStartsAtWhereAndItsBackReopensTheMenu) {
    Lineup();
    Spell& jump = MakeSpell("Jump", SpellType::Teleport, SpellTarget::Self);
    Chosen(&jump);
    EXPECT_EQ(view->combatState, CombatState::SelectTarget);
    // The caster is the only possible traveller, so the first of the two choices is skipped.
    EXPECT_TRUE(view->teleportMode);
    EXPECT_EQ(view->teleportTarget, ann);
    EXPECT_EQ(Aimed(), (GridPos{3, 1}));
    EXPECT_EQ(DataManager::iconMagic->WorldPosition(), ann->position());
    EXPECT_TRUE(Shown(DataManager::iconMagic));
    // With no earlier choice to return to, Back leads to the menu; the spell itself stays
    // selected.
    view->OnButton(8);
    EXPECT_EQ(GameManager::view, spellMenu);
    EXPECT_FALSE(view->teleportMode);
    EXPECT_EQ(CombatView::selectedSpell, &jump);
    // Leaving the menu without a spell lands on the turn.
    CombatView::SetSpell(nullptr, nullptr);
    GameManager::view = view;
    view->SetActive(true);
    EXPECT_EQ(view->combatState, CombatState::Turn);
    EXPECT_EQ(Buttons()[6], "Pass");
}

TEST_F(CombatButtons, ASpellOnOneselfIsCastAtOnceAndTheButtonsWaitForWhatItQueued) {
    Lineup();
    Spell& rage = MakeSpell("Rage", SpellType::Enhance, SpellTarget::Self);
    Chosen(&rage);
    EXPECT_EQ(view->combatState, CombatState::Turn);
    EXPECT_FALSE(Shown(&DataManager::targetingCursor->Object()));
    Hold();  // what the cast queues holds the keypad
    // The same spell again, now behind a waiting step: all nine labels are dashes until the queue
    // has moved on.
    Chosen(&rage);
    EXPECT_EQ(Buttons(), std::vector<std::string>(9, "-"));
}

TEST_F(CombatButtons, AChosenSpellPutsTheCursorWhereItIsMostLikelyAimed) {
    Lineup();
    // From Ann at (3, 1) this goblin is 2 + 3 = 5 away and the one at (3, 5) is 4, counting
    // columns plus rows. The latter is therefore the nearest, though a straight line would favour
    // this one.
    Fighter("Goblin", 1, 4);
    struct Case {
        const char* name;
        SpellType type;
        SpellTarget target;
        GridPos aimed;
    } cases[] = {
        {"harm at range: the nearest foe", SpellType::Damage, SpellTarget::Range, {3, 5}},
        {"harm by touch: the nearest foe", SpellType::Afflict, SpellTarget::Touch, {3, 5}},
        {"help at range: herself", SpellType::Heal, SpellTarget::Range, {3, 1}},
        {"help by touch: herself", SpellType::Enhance, SpellTarget::Touch, {3, 1}},
        {"teleport by touch: herself", SpellType::Teleport, SpellTarget::Touch, {3, 1}},
        {"summons: the first free cell around her", SpellType::Summon, SpellTarget::Range, {2, 0}},
        {"area harm: where it catches most foes", SpellType::Damage, SpellTarget::Area, {2, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Otherwise the foe aimed at in one case could steer the cursor in the next.
        ann->lastEnemy = nullptr;
        auto draws = Draws({0});
        Chosen(&MakeSpell(c.name, c.type, c.target));
        EXPECT_EQ(view->combatState, CombatState::SelectTarget);
        EXPECT_EQ(Aimed(), c.aimed);
        // Back to Turn, so each case enters target selection afresh.
        view->OnButton(6);
    }
    // Without a foe a harmful spell aims at the caster.
    goblin->hpActual = 0;
    // The second goblin was added last, so it is at the back of the list; now both foes are down.
    CombatView::combatants.back()->hpActual = 0;
    ann->lastEnemy = nullptr;
    Chosen(&MakeSpell("Spark", SpellType::Damage, SpellTarget::Range));
    EXPECT_EQ(Aimed(), (GridPos{3, 1}));
}

TEST_F(CombatButtons, InfoShowsWhoIsUnderTheCursorAndComingBackKeepsTheAim) {
    Lineup();
    view->OnButton(0);
    ASSERT_EQ(Aimed(), (GridPos{3, 5}));
    // Compared as a whole on return: the labels depend on the cell under the cursor, so equal
    // labels go with an unchanged aim.
    const std::vector<std::string> before = Buttons();
    view->OnButton(4);
    EXPECT_EQ(GameManager::view, infoView);
    EXPECT_TRUE(view->infoActive);
    EXPECT_EQ(infoView->infoObject, static_cast<IInfoObject*>(goblin));
    EXPECT_EQ(infoView->oneSpriteOnVignette, goblin->sprite);
    EXPECT_EQ(infoView->vignette, encounter->combatVignete);
    EXPECT_EQ(infoView->combatant, goblin);
    EXPECT_EQ(infoView->item, nullptr);
    GameManager::view = view;
    // The flag set by the info key marks this activation as a return from the info page, so the
    // selection goes on where it was.
    view->SetActive(true);
    EXPECT_FALSE(view->infoActive);
    EXPECT_EQ(view->combatState, CombatState::SelectTarget);
    EXPECT_EQ(Buttons(), before);
}

TEST_F(CombatButtons, BackStepsBackToWhereTheChoiceCameFrom) {
    Lineup();
    Spell& spark = MakeSpell("Spark", SpellType::Damage, SpellTarget::Range);
    // Its mere presence beside the spell is what sends Back to the item menu and not to the spell
    // menu.
    auto& wand = scene.Root().AddChild("Wand").AddComponent<Item>();
    struct Case {
        const char* situation;
        Spell* spell;
        Item* item;
        IView* opened;
    } cases[] = {
        {"an attack", nullptr, nullptr, view},
        {"a spell", &spark, nullptr, spellMenu},
        {"an item's spell", &spark, &wand, itemMenu},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.situation);
        // The last case may have ended on a menu, and both the top view and the state decide what
        // a key does.
        GameManager::view = view;
        view->combatState = CombatState::Turn;
        if (c.spell)
            Chosen(c.spell, c.item);
        else
            view->OnButton(0);
        ASSERT_EQ(view->combatState, CombatState::SelectTarget);
        view->OnButton(8);
        EXPECT_EQ(GameManager::view, c.opened);
        EXPECT_EQ(view->combatState, CombatState::Turn);
    }
}

TEST_F(CombatButtons, TheKeypadIsDeafOnAMonstersTurnAndOutsideTheTwoStates) {
    // The goblin is added first and so gets the first turn, as number 0.
    Fighter("Goblin", 3, 5);
    Character& member = Member("Ann", 3, 1);
    view->StartView(nullptr);
    // Set by hand, so that only the monster's turn can be the reason why moving and passing are
    // ignored.
    view->combatState = CombatState::Turn;
    view->OnButton(1);
    view->OnButton(6);
    EXPECT_EQ(CombatView::selectedCombatantID, 0);
    CombatView::selectedCombatantID = 1;
    view->combatState = CombatState::EndCombatant;
    // Ann has a move to spend and it is her turn, so only the EndCombatant state can be what holds
    // her in place.
    CombatView::moves = 1;
    view->OnButton(1);
    EXPECT_EQ(At(member), (GridPos{3, 1}));
}

}  // namespace
