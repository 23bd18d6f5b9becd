// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/combat/combat_action_cast.h"
#include "game/combat/combat_action_projectile.h"
#include "game/combat/combat_action_turn.h"
#include "game/combat_fixture.h"

namespace {

// Casts a summoning spell and a teleport through CombatView and checks who ends up where, on which
// side, and which icon reports success or failure. The constructor prepares both spells, and the
// tests place their own fighters and script the random draws. A summoning is settled inside the
// Cast call, so its results can be read at once. A teleport first queues a missile, and the queue
// has to be played until the spell step starts before the target's position means anything. The
// queue and the turn order are static, so the looping tests that cast empty both for each case.
class CombatSummonTest : public CombatTest {
protected:
    // GoogleTest constructs the fixture before it calls SetUp, so the helpers used here can rely
    // only on what the base class constructor has built.
    CombatSummonTest() {
        wolf = &Template("Wolf");
        call = &MakeSpell("Call", SpellType::Summon, 0, 0);
        call->creature = wolf;
        // Taken from the 10 points that Mage() hands out, so one cast leaves 8.
        call->spellPoints = 2;
        call->target = SpellTarget::Self;
        jump = &MakeSpell("Jump", SpellType::Teleport, 0, 0);
        jump->target = SpellTarget::Range;
    }
    // The defaults give the largest summoning bonus a mage has here: awareness 18 is a bonus of 3,
    // half of it rounds up to 2, and beastmaster adds 5, making 7.
    Character& Mage(int x, int y, int awareness = 18, bool beastmaster = true) {
        Character& mage = Member("Mage", x, y);
        mage.attributeAwareness = awareness;
        if (beastmaster) mage.abilities = {Ability::beastmaster};
        mage.spActual = 10;
        return mage;
    }
    // Plays the queue until its head is a spell step that has started.
    void UntilTheSpellStarts() {
        // At most 100 frames of 0.05 seconds, five seconds of play, so a spell that never starts
        // fails the test instead of hanging it. The check comes before the tick, so a step that
        // has already started is not played any further.
        for (int frame = 0; frame < 100; ++frame) {
            if (Queued<CombatActionCast>(0) && Step<CombatActionCast>(0).start) return;
            scene.Tick(0.05f);
        }
        // FAIL returns from this helper only; the calling test records the failure and carries on
        // with its own checks.
        FAIL() << "the spell never started";
    }

    // The template that summonings are made from. It is not a fighter itself and must stay out of
    // the turn order.
    Creature* wolf = nullptr;
    Spell* call = nullptr;
    Spell* jump = nullptr;
};

// SummonBonus is called directly, without a cast or a queue. An item's bonus replaces the
// awareness share rather than adding to it: the horn gives 4 even at awareness 18, and beastmaster
// then adds its 5 for 9.
TEST_F(CombatSummonTest, TheSummonedCreaturesBonusComesFromTheItemOrHalfTheAwarenessBonus) {
    Item& horn = MakeItem("Horn");
    horn.bonus = 4;
    struct Case {
        const char* name;
        int awareness;  // 18 gives a bonus of 3, 5 one of -2
        bool beastmaster;
        const Item* item;
        bool creature;
        int bonus;
    } cases[] = {
        {"from an item", 18, false, &horn, false, 4},
        {"from an item, beastmaster", 18, true, &horn, false, 9},
        {"awareness 3 rounds up", 18, false, nullptr, false, 2},
        {"awareness 3, beastmaster", 18, true, nullptr, false, 7},
        {"awareness -2", 5, false, nullptr, false, -1},
        {"a creature", 0, false, nullptr, true, 0},
        {"a beastmaster creature", 0, true, nullptr, true, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Combatant* caster = nullptr;
        // Creatures take this branch without using the awareness column, so their only possible
        // bonus is the 5 for beastmaster.
        if (c.creature) {
            Creature& shaman = Monster("Shaman", 0, 0);
            if (c.beastmaster) shaman.abilities = {Ability::beastmaster};
            caster = &shaman;
        } else {
            caster = &Mage(0, 0, c.awareness, c.beastmaster);
        }
        EXPECT_EQ(CombatActionCast::SummonBonus(caster, c.item), c.bonus);
    }
}

// A beastmaster with awareness bonus 3 calls a wolf with 4 + 7 hit points onto a free square; a monster's
// summoning fights for the monsters.
TEST_F(CombatSummonTest, ASummonOntoAFreeSquareJoinsTheCastersSideAtTheEndOfTheTurnOrder) {
    struct Case {
        bool byMonster;
        int hp;
    } cases[] = {{false, 11}, {true, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.byMonster);
        // The checks below read the turn order and the queue by index, so fighters or steps left
        // from the previous case would shift them.
        CombatView::actionQueue.clear();
        CombatView::combatants.clear();
        Combatant* caster = c.byMonster ? static_cast<Combatant*>(&Monster("Shaman", 1, 1)) : &Mage(1, 1);
        Creature& goblin = Monster("Goblin", 5, 5);
        // The amount drawn for the spell does not reach the hit points: the mage's wolf has 4 + 7
        // = 11 and the shaman's 4 + 0 = 4.
        auto random = Draws({c.byMonster ? 1 : 3, 4});  // the spell's amount, the wolf's hit points
        view->Cast(call, nullptr, caster, nullptr, Cell(2, 1));
        EXPECT_TRUE((*random)->Exhausted());
        ASSERT_EQ(CombatView::combatants.size(), 3u);
        EXPECT_EQ(CombatView::combatants[1], &goblin);
        auto* summoned = dynamic_cast<Creature*>(CombatView::combatants[2]);
        ASSERT_NE(summoned, nullptr);
        // The fighter has to be a separate object; otherwise wounds and position would be written
        // into the template.
        EXPECT_NE(summoned, wolf);
        EXPECT_EQ(summoned->creatureName, "Wolf");
        EXPECT_EQ(summoned->isPlayer(), !c.byMonster);
        EXPECT_EQ(summoned->hpActual, c.hp);
        EXPECT_EQ(summoned->position(), Cell(2, 1));
        EXPECT_EQ(CombatView::GetCombatant({2, 1}), summoned);
        // Cast was given no target, so the step at the head of the queue must have taken the new
        // creature as its target.
        auto& step = Step<CombatActionCast>(0);
        EXPECT_EQ(step.target, summoned);
        EXPECT_EQ(step.targetPosition, Cell(2, 1));
        EXPECT_TRUE(Shown(DataManager::iconMagic));
        EXPECT_EQ(DataManager::iconMagic->WorldPosition(), Cell(2, 1));
        EXPECT_TRUE(Queued<CombatActionDoTurn>(1));
    }
}

// The cost stays paid; the miss shows on the square the creature was meant for.
TEST_F(CombatSummonTest, ASummonOntoAnOccupiedSquareFails) {
    Character& mage = Mage(1, 1);
    Creature& goblin = Monster("Goblin", 2, 1);
    auto random = Draws({3});
    view->Cast(call, nullptr, &mage, nullptr, goblin.position());
    EXPECT_EQ(CombatView::combatants.size(), 2u);
    EXPECT_EQ(mage.spActual, 8);
    EXPECT_EQ(CombatView::attacks, 0);
    // No creature was made, so the step keeps the null target it was cast with, and RunQueue below
    // shows that the queue plays on with it.
    EXPECT_EQ(Step<CombatActionCast>(0).target, nullptr);
    EXPECT_TRUE(Shown(DataManager::iconMiss));
    EXPECT_FALSE(Shown(DataManager::iconMagic));
    EXPECT_EQ(DataManager::iconMiss->WorldPosition(), goblin.position());
    RunQueue();
}

// On a battlefield with no free square the one destination there is, the caster's own, refuses too.
TEST_F(CombatSummonTest, ASummonOnAFullBattlefieldFailsAndTheFightGoesOn) {
    // Leaves a single walkable cell, which the shaman then fills. The assertion after it stops the
    // test if a free cell remains, since the cast would then prove nothing.
    battlefield->walkable = {0, 0, 1, 1};
    Creature& shaman = Monster("Shaman", 0, 0);
    ASSERT_EQ(CombatView::GetRandomEmptyPosition(), std::nullopt);
    auto random = Draws({1});
    view->Cast(call, nullptr, &shaman, nullptr, CombatView::GetSuggestedSummonPosition(shaman.position()));
    EXPECT_EQ(CombatView::combatants.size(), 1u);
    EXPECT_TRUE(Shown(DataManager::iconMiss));
    RunQueue();
}

// The missile flies to the one who is moved; the spell then carries it to the chosen square.
TEST_F(CombatSummonTest, ATeleportMovesItsTargetOntoAFreeSquare) {
    struct Case {
        const char* name;
        bool enemy;
        bool occupied;
        std::vector<int> draws;  // the amount, and across sides the saving throw
        bool moved;
    } cases[] = {
        {"an ally, always", false, false, {0}, true},
        {"an enemy that fails its save", true, false, {0, 50}, true},
        {"an enemy that saves", true, false, {0, 1}, false},
        {"onto an occupied square", false, true, {0}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CombatView::actionQueue.clear();
        CombatView::combatants.clear();
        Character& mage = Mage(1, 1);
        // The two branches yield different classes, so one is cast to the common base to give the
        // conditional a single type.
        Combatant& target = c.enemy ? static_cast<Combatant&>(Monster("Goblin", 3, 1)) : Member("Ally", 3, 1);
        if (c.occupied) Monster("Blocker", 5, 5);
        view->Cast(jump, nullptr, &mage, &target, Cell(5, 5));
        ASSERT_TRUE(Queued<CombatActionProjectile>(0));
        EXPECT_EQ(Step<CombatActionProjectile>(0).endPosition, Cell(3, 1));
        // Scripted after Cast because the amount and the saving throw are drawn when the spell
        // step starts, not when the missile is launched. A save drawn as 50 fails and one drawn as
        // 1 succeeds; an ally draws none, which Exhausted confirms.
        auto random = Draws(c.draws);
        UntilTheSpellStarts();
        EXPECT_TRUE((*random)->Exhausted());
        EXPECT_EQ(target.position(), c.moved ? Cell(5, 5) : Cell(3, 1));
        rt::SceneObject* icon = c.moved ? DataManager::iconMagic : DataManager::iconMiss;
        EXPECT_TRUE(Shown(icon));
        // The icon follows the target: on success it shows at (5, 5), and on a save or a blocked
        // square at (3, 1), where the target still stands.
        EXPECT_EQ(icon->WorldPosition(), target.position());
        RunQueue();
    }
}

}  // namespace
