// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/combat/combat_action_area_effect.h"
#include "game/combat/combat_action_cast.h"
#include "game/combat/combat_action_projectile.h"
#include "game/combat/combat_action_turn.h"
#include "game/combat/combat_action_wait.h"
#include "game/combat_fixture.h"

namespace {

// Most checks here work on the static CombatView::actionQueue. A test that wants to look at queued
// steps calls Hold() before casting. The held step takes index 0, so the first step of the spell
// is at index 1.
class CombatCastTest : public CombatTest {
protected:
    // Every call makes a separate spell that rolls 4 to 6 and costs 3 spell points. The sprite
    // matters: it is what the projectile shows, and an area spell reuses it for its flash.
    Spell& Bolt(bool fast = false) {
        Spell& bolt = MakeSpell("Bolt", SpellType::Damage, 4, 6);
        bolt.target = SpellTarget::Range;
        bolt.spellPoints = 3;
        bolt.isFast = fast;
        bolt.sprite = std::make_shared<rt::Sprite>();
        return bolt;
    }
    // The wand's object is a child of its owner's, and the pointer goes to the back of the owner's
    // inventory. combatSpell stays unset here, so casting from this item uses up a charge unless a
    // test sets that field itself.
    Item& Wand(Character& owner, Spell& spell, int charges) {
        Item& wand = Add<Item>(owner.Object().AddChild("Wand"), "Item");
        wand.itemName = "Wand";
        wand.spell = &spell;
        wand.charges = charges;
        owner.inventory.push_back(&wand);
        return wand;
    }
    // Matches by name alone, so it answers for a particular object only while no other object in
    // the scene shares its name. The "found ||" keeps an earlier match when later objects differ.
    bool Exists(const std::string& name) {
        bool found = false;
        scene.Root().Visit([&](const rt::SceneObject& o) {
            found = found || o.Name() == name;
            return true;
        });
        return found;
    }
    // The targets of the queued spell steps, in queue order.
    static std::vector<Combatant*> CastTargets() {
        std::vector<Combatant*> targets;
        // Null carriers and steps of other kinds both give a null cast pointer and are skipped. A
        // cast step whose own target is null would still add an entry.
        for (CombatActionObject* carrier : CombatView::actionQueue)
            if (auto* cast = carrier ? dynamic_cast<CombatActionCast*>(carrier->action.get()) : nullptr)
                targets.push_back(cast->target);
        return targets;
    }
};

TEST_F(CombatCastTest, NoSpellNoCost) {
    Character& mage = Member("Mage", 0, 0);
    mage.spActual = 10;
    view->Cast(nullptr, nullptr, &mage, &mage, mage.position());
    EXPECT_EQ(mage.spActual, 10);
    EXPECT_EQ(CombatView::attacks, 1);
    EXPECT_TRUE(CombatView::actionQueue.empty());
}

// Three casts of the same 3 point bolt, each paid for differently. The first takes the mage from
// 10 to 7 spell points, and the two item casts must leave that 7 alone.
TEST_F(CombatCastTest, OwnSpellsCostSpellPointsAndItemsTheirChargeOrTheirOneUse) {
    Character& mage = Member("Mage", 0, 0);
    Creature& goblin = Monster("Goblin", 4, 0);
    Spell& bolt = Bolt();
    mage.spActual = 10;
    Hold();
    view->Cast(&bolt, nullptr, &mage, &goblin, goblin.position());
    EXPECT_EQ(mage.spActual, 7);

    Item& staff = Wand(mage, bolt, 3);
    // This assignment is what sets the staff apart from the wand below, as both have the bolt as
    // their spell. Because combatSpell is the spell being cast, the use is marked in
    // combatSpellUsed and the 3 charges stay.
    staff.combatSpell = &bolt;
    view->Cast(&bolt, &staff, &mage, &goblin, goblin.position());
    EXPECT_TRUE(staff.combatSpellUsed);
    EXPECT_EQ(staff.charges, 3);
    EXPECT_EQ(mage.spActual, 7);

    Item& wand = Wand(mage, bolt, 2);
    view->Cast(&bolt, &wand, &mage, &goblin, goblin.position());
    EXPECT_EQ(wand.charges, 1);
    EXPECT_FALSE(wand.combatSpellUsed);
    EXPECT_EQ(mage.inventory, (std::vector<Item*>{&staff, &wand}));
}

// The last charge takes the wand out of the inventory at once; it is gone once its bolt has landed,
// having lent its bonus to the bolt on the way (4..6 plus 2 for each point of bonus).
TEST_F(CombatCastTest, AWandWithOneChargeLeftDisappearsAfterItsSpell) {
    Character& mage = Member("Mage", 0, 0);
    Creature& goblin = Monster("Goblin", 4, 0, false, 20);
    Spell& bolt = Bolt();
    bolt.modifyAmount = 2;
    Item& wand = Wand(mage, bolt, 1);
    wand.bonus = 1;
    // Cast before the draws are set up, because the amount is rolled when the queued step runs and
    // not when the spell is cast. Between the two the wand has left the inventory but its object
    // still exists.
    view->Cast(&bolt, &wand, &mage, &goblin, goblin.position());
    EXPECT_TRUE(mage.inventory.empty());
    EXPECT_TRUE(Exists("Wand"));
    // With bonus 1 and modifyAmount 2 the range 4..6 becomes 6..8, which is what both recorded
    // calls must show. The second draw decides the damage: 20 - 7 leaves the goblin 13.
    auto random = Draws({6, 7});  // the amount, then the damage after resistance
    RunQueue();
    scene.Tick(0);
    EXPECT_EQ(goblin.hpActual, 13);
    EXPECT_FALSE(Exists("Wand"));
    EXPECT_EQ((*random)->calls, (std::vector<std::pair<int, int>>{{6, 8}, {6, 8}}));
}

TEST_F(CombatCastTest, TwoFastSpellsCostOneAttack) {
    // Every case starts with 2 attacks, 1 move and no half attack owed. For three fast spells, the
    // first sets the half, the second clears it and takes the attacks to 1 and the moves to 0, and
    // the third sets the half again.
    struct Case {
        std::vector<bool> fast;
        int attacks;
        int moves;
        bool halfAttack;
    } cases[] = {
        {{true}, 2, 1, true},          // half an attack owed, the moves kept
        {{true, true}, 1, 0, false},   // the second pays the whole attack
        {{true, false}, 1, 0, false},  // the normal one pays and clears the half
        {{false}, 1, 0, false},       {{false, true}, 1, 0, true}, {{true, true, true}, 1, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.fast.size() << " spells, first fast " << c.fast[0]);
        // The combat state is static and outlives a pass of the loop, so everything the costs
        // depend on is put back by hand. Without this, a half attack left by one case would be
        // charged to the next.
        CombatView::actionQueue.clear();
        CombatView::combatants.clear();
        CombatView::attacks = 2;
        CombatView::moves = 1;
        CombatView::halfAttack = false;
        Creature& shaman = Monster("Shaman", 0, 0);
        Creature& goblin = Monster("Goblin", 4, 0);
        Hold();
        for (bool fast : c.fast) view->Cast(&Bolt(fast), nullptr, &shaman, &goblin, goblin.position());
        EXPECT_EQ(CombatView::attacks, c.attacks);
        EXPECT_EQ(CombatView::moves, c.moves);
        EXPECT_EQ(CombatView::halfAttack, c.halfAttack);
    }
}

TEST_F(CombatCastTest, ASpellFliesToItsAimUnlessItIsCastOnOneself) {
    Creature& shaman = Monster("Shaman", 1, 1);
    Creature& goblin = Monster("Goblin", 4, 1);
    Spell& bolt = Bolt();
    Hold();
    // The aim is deliberately one cell away from the goblin at (4, 1). An end position of (4, 2)
    // proves that the projectile follows the aimed position and not the target's.
    view->Cast(&bolt, nullptr, &shaman, &goblin, Cell(4, 2));
    ASSERT_TRUE(Queued<CombatActionProjectile>(1));
    EXPECT_EQ(Step<CombatActionProjectile>(1).startPosition, Cell(1, 1));
    EXPECT_EQ(Step<CombatActionProjectile>(1).endPosition, Cell(4, 2));
    EXPECT_EQ(view->projectileObject->GetComponent<rt::SpriteRenderer>()->sprite, bolt.sprite);
    EXPECT_TRUE(Queued<CombatActionCast>(2));
    EXPECT_TRUE(Queued<CombatActionDoTurn>(3));

    struct Case {
        SpellTarget target;
        // Two ways to have no flight: a Self spell stays put even when aimed at another cell, and
        // a Touch spell does when aimed at the cell the caster stands on.
        GridPos aim;
    } still[] = {{SpellTarget::Self, {4, 1}}, {SpellTarget::Touch, {1, 1}}};
    for (const Case& c : still) {
        CombatView::actionQueue.clear();
        Hold();
        bolt.target = c.target;
        view->Cast(&bolt, nullptr, &shaman, &shaman, Cell(c.aim.x, c.aim.y));
        // Three steps are the held one, the cast and one more; a projectile would make four. It is
        // an ASSERT because the next line reads the queue by index.
        ASSERT_EQ(CombatView::actionQueue.size(), 3u);
        EXPECT_TRUE(Queued<CombatActionCast>(1));
    }
}

// An area spell flashes over its aim and reaches everyone living around it, either side, the caster
// included when it stands there.
TEST_F(CombatCastTest, AnAreaSpellNextToItsCasterAlsoHitsTheCaster) {
    Character& mage = Member("Mage", 2, 2);
    Creature& goblin = Monster("Goblin", 4, 2);
    Character& friendly = Member("Friend", 3, 3);
    Monster("Dead", 3, 1, false, 0);
    Monster("Far", 5, 2);
    Spell& fire = Bolt();
    fire.target = SpellTarget::Area;
    Hold();
    // No target is passed, so the targets must come from the aimed cell. Mage, goblin and friend
    // are each one cell from (3, 2). The dead monster is just as near but has 0 hit points, and
    // the far one is two cells away.
    view->Cast(&fire, nullptr, &mage, nullptr, Cell(3, 2));
    ASSERT_TRUE(Queued<CombatActionProjectile>(1));
    ASSERT_TRUE(Queued<CombatActionAreaEffect>(2));
    EXPECT_EQ(Step<CombatActionAreaEffect>(2).areasprite, fire.sprite);
    EXPECT_EQ(Step<CombatActionAreaEffect>(2).targetPosition, Cell(3, 2));
    // The targets come in the order the combatants were added. Their three casts fill steps 3 to
    // 5, which puts the end of the turn at step 6.
    EXPECT_EQ(CastTargets(), (std::vector<Combatant*>{&mage, &goblin, &friendly}));
    EXPECT_TRUE(Queued<CombatActionDoTurn>(6));

    CombatView::actionQueue.clear();
    auto random = Draws({4, 4});  // the amount and the damage of the one cast that runs at once
    fire.sprite = nullptr;        // without a picture the flash ends at once
    // There is no Hold() this time, so the first cast has already taken effect when Cast returns.
    // The aim is the mage's own cell.
    view->Cast(&fire, nullptr, &mage, nullptr, Cell(2, 2));
    EXPECT_EQ(mage.hpActual, 20 - 4);
}

class CombatCastEffectTest : public CombatCastTest {
protected:
    // The 3 and 5 bound the rolls made when the spell is cast. The strength of the effect is the
    // separate value, which is what GetEffect reports afterwards.
    Spell& Enhance(SpellEffect effect, int value) {
        Spell& spell = MakeSpell("Enhance", SpellType::Enhance, 3, 5);
        spell.target = SpellTarget::Self;
        spell.effect = effect;
        spell.value = value;
        return spell;
    }
};

// What rage and haste cast on oneself give is usable in the same turn.
TEST_F(CombatCastEffectTest, BerserkAndQuickOnOneselfAddAttacksAndMovesAtOnce) {
    struct Case {
        SpellEffect effect;
        int value;
        bool onSelf;
        int attacks, moves;
    } cases[] = {
        {SpellEffect::Quick, 2, true, 0, 2},    // from 0 moves to 2
        {SpellEffect::Berserk, 1, true, 1, 0},  // the cast costs the attack it gives back
        {SpellEffect::Quick, 2, false, 0, 0},   // on a friend it only helps the friend
        {SpellEffect::Protected, 2, true, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.effect));
        CombatView::actionQueue.clear();
        CombatView::combatants.clear();
        // With one attack and no moves at the start, any move left after the cast must come from
        // the spell. For Berserk the count goes 1 - 1 + 1 = 1, while a spell on the friend leaves
        // it at 0.
        CombatView::attacks = 1;
        CombatView::moves = 0;
        Creature& shaman = Monster("Shaman", 1, 1);
        Creature& friendly = Monster("Friend", 2, 1);
        Spell& spell = Enhance(c.effect, c.value);
        Combatant* target = c.onSelf ? &shaman : &friendly;
        auto random = Draws({3, 3});  // amount and duration; no save within one side
        view->Cast(&spell, nullptr, &shaman, target, target->position());
        EXPECT_EQ(target->GetEffect(c.effect), c.value);
        EXPECT_EQ(CombatView::attacks, c.attacks);
        EXPECT_EQ(CombatView::moves, c.moves);
        EXPECT_TRUE(Shown(DataManager::iconMagic));
        EXPECT_EQ(DataManager::iconMagic->WorldPosition(), target->position());
    }
}

TEST_F(CombatCastEffectTest, AResistedSpellShowsAMiss) {
    Creature& shaman = Monster("Shaman", 1, 1);
    Character& hero = Member("Hero", 3, 1);
    Spell& curse = MakeSpell("Curse", SpellType::Afflict, 2, 3);
    curse.target = SpellTarget::Range;
    curse.effect = SpellEffect::Sluggish;
    curse.value = 1;
    auto random = Draws({2, 1});  // the amount, then a saving throw of 1
    // Queuing the step directly skips Cast, so there is no projectile, no cost and no end of turn
    // to account for. Caster and target are on opposite sides, which is why a saving throw is
    // drawn here.
    CombatView::AddAction(std::make_unique<CombatActionCast>(&curse, &shaman, &hero, nullptr), false);
    EXPECT_TRUE(hero.effects.empty());
    EXPECT_TRUE(Shown(DataManager::iconMiss));
    EXPECT_EQ(DataManager::iconMiss->WorldPosition(), hero.position());
}

// A spell whose target has gone does nothing and shows nothing.
TEST_F(CombatCastEffectTest, ASpellWithoutATargetEndsAtOnce) {
    Creature& shaman = Monster("Shaman", 1, 1);
    CombatView::AddAction(std::make_unique<CombatActionCast>(&Bolt(), &shaman, nullptr, nullptr), false);
    EXPECT_TRUE(CombatView::actionQueue.empty());
    EXPECT_FALSE(Shown(DataManager::iconMiss) || Shown(DataManager::iconHit) ||
                 Shown(DataManager::iconMagic));
}

TEST_F(CombatCastEffectTest, DamageShowsTheHitIconAndOtherSpellsTheMagicOne) {
    Creature& shaman = Monster("Shaman", 1, 1);
    Creature& goblin = Monster("Goblin", 2, 1);
    auto random = Draws({4, 4});
    // The goblin starts with the fixture's 10 hit points, so a damage draw of 4 leaves 6.
    CombatView::AddAction(std::make_unique<CombatActionCast>(&Bolt(), &shaman, &goblin, nullptr), false);
    EXPECT_EQ(goblin.hpActual, 6);
    EXPECT_TRUE(Shown(DataManager::iconHit));
    EXPECT_FALSE(Shown(DataManager::iconMagic));
}

}  // namespace
