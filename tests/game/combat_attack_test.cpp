// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "game/combat/combat_action_area_effect.h"
#include "game/combat/combat_action_attack.h"
#include "game/combat/combat_action_cast.h"
#include "game/combat/combat_action_projectile.h"
#include "game/combat/combat_action_wait.h"
#include "game/combat_fixture.h"
#include "runtime/render/blink_animation.h"

namespace {

using Calls = std::vector<std::pair<int, int>>;

// Checks how an attack is rolled and how the combat view turns an attack order into queued steps.
// Roll adds a single attack step directly, while view->Attack plans the whole sequence, with a
// flight first where needed. Random numbers are scripted with Draws in the order in which the code
// asks for them: hit roll, damage, then whatever a hit spell needs. An attack at the head of the
// queue takes effect at once and then stays there for its pause, so hit points can be read
// immediately and the icons until the queue has run on.
class CombatAttackTest : public CombatTest {
protected:
    // An attacker with hit modifier 2 that bites for 2 and shoots for 5.
    Creature& Archer(int x, int y, bool player = true) {
        Creature& archer = Monster("Archer", x, y, player);
        archer.hitModifier = 2;
        // Equal bounds fix the damage, yet a hit still draws a number for it, so the scripts must
        // supply one.
        archer.meleeMinDamage = archer.meleeMaxDamage = 2;
        archer.rangeMinDamage = archer.rangeMaxDamage = 5;
        return archer;
    }
    // With nothing queued ahead, the attack is rolled before this returns. The draws must
    // therefore be scripted first.
    static void Roll(Combatant& attacker, Combatant& target, bool supressHitSpell = false) {
        CombatView::AddAction(std::make_unique<CombatActionAttack>(&attacker, &target, supressHitSpell),
                              false);
    }
};

// Distance counts columns plus rows, so (3, 4) is 7 away and adds floor(7 / 3) = 2 to armour 12.
// With modifier 2 a roll of 12 makes 14 and misses, while 13 makes 15 and hits.
TEST_F(CombatAttackTest, TheRollMustBeatArmourGrownByAThirdOfTheDistanceAndDamageFollowsAdjacency) {
    struct Case {
        GridPos target;
        int roll;
        bool hits;
        int damage;  // melee 2 next to the attacker, ranged 5 beyond
    } cases[] = {
        {{1, 0}, 10, false, 0},  // distance 1: 10 + 2 = 12 does not beat 12
        {{1, 0}, 11, true, 2},   // 13 > 12
        {{1, 1}, 11, true, 2},   // a diagonal neighbour is adjacent: no penalty, melee damage
        {{2, 0}, 11, true, 5},   // distance 2, not adjacent: floor(2 / 3) = 0, ranged damage
        {{3, 0}, 11, false, 0},  // distance 3: armour 13
        {{3, 4}, 12, false, 0},  // distance 7: armour 14
        {{3, 4}, 13, true, 5},  {{1, 0}, 20, true, 2},  // a 20 is only a 20
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.target.x << ", " << c.target.y << " rolling " << c.roll);
        // The fighters of the previous case would otherwise stay in the list, with a goblin
        // possibly on the same square.
        CombatView::combatants.clear();
        Creature& archer = Archer(0, 0);
        Creature& goblin = Monster("Goblin", c.target.x, c.target.y);
        goblin.armorClass = 12;
        std::vector<int> draws{c.roll};
        // A miss asks for no damage, so a second number would be left over and fail the check for
        // exhausted draws.
        if (c.hits) draws.push_back(c.damage);
        auto random = Draws(draws);
        Roll(archer, goblin);
        EXPECT_TRUE((*random)->Exhausted());
        EXPECT_EQ(goblin.hpActual, 10 - c.damage);
        EXPECT_EQ(Shown(DataManager::iconHit), c.hits);
        EXPECT_EQ(Shown(DataManager::iconMiss), !c.hits);
        EXPECT_EQ((c.hits ? DataManager::iconHit : DataManager::iconMiss)->WorldPosition(),
                  goblin.position());
        // Runs out the pause, which is what hides the icon; the next case then starts with an
        // empty queue and no icon showing.
        RunQueue();
        EXPECT_FALSE(Shown(DataManager::iconHit) || Shown(DataManager::iconMiss));
    }
}

TEST_F(CombatAttackTest, ARollOfOneMissesWhateverTheModifier) {
    Creature& archer = Archer(0, 0);
    // The sum would be 51, so the miss shows that a rolled 1 is judged before the modifier counts.
    archer.hitModifier = 50;
    Creature& goblin = Monster("Goblin", 1, 0);
    auto& animation = DataManager::iconMiss->AddComponent<rt::BlinkAnimation>();
    auto random = Draws({1});
    Roll(archer, goblin);
    EXPECT_EQ(goblin.hpActual, 10);
    EXPECT_TRUE(Shown(DataManager::iconMiss));
    EXPECT_TRUE(animation.IsPlaying());
    // One recorded call means that no damage was drawn after the miss.
    EXPECT_EQ((*random)->calls, (Calls{{1, 21}}));
}

// The pause follows the fast-combat option; when it is over the icons go and the step ends.
TEST_F(CombatAttackTest, TheResultShowsForTheHitPauseThenTheIconsGo) {
    for (bool fast : {false, true}) {
        SCOPED_TRACE(fast);
        GameManager::fastCombat = fast;
        CombatView::combatants.clear();
        Creature& archer = Archer(0, 0);
        Creature& goblin = Monster("Goblin", 1, 0);
        auto random = Draws({20, 2});
        Roll(archer, goblin);
        auto& attack = Step<CombatActionAttack>(0);
        EXPECT_TRUE(attack.start);
        EXPECT_FLOAT_EQ(attack.waitTime, fast ? 0.3f : 1.0f);
        // The two ticks fall on either side of the pause: 0.9 and then 1.05 seconds against 1.0,
        // or 0.2 and then 0.35 against 0.3 in fast combat.
        scene.Tick(fast ? 0.2f : 0.9f);
        EXPECT_TRUE(Shown(DataManager::iconHit));
        scene.Tick(0.15f);
        EXPECT_FALSE(Shown(DataManager::iconHit));
        EXPECT_TRUE(CombatView::actionQueue.empty());
    }
}

TEST_F(CombatAttackTest, AKillHidesTheTargetAndItStaysInTheList) {
    Creature& archer = Archer(0, 0);
    // The last argument is the hit points: 2, less the bite of 2, leaves 0, which counts as dead.
    Creature& goblin = Monster("Goblin", 1, 0, false, 2);
    auto random = Draws({15, 2});
    Roll(archer, goblin);
    EXPECT_TRUE(goblin.isDead());
    EXPECT_FALSE(goblin.Object().ActiveSelf());
    // The dead are hidden but not removed, so anything that walks the list has to skip them
    // itself.
    EXPECT_EQ(CombatView::combatants.size(), 2u);
}

// A combatant that died while the attack waited is still rolled against, and loses nothing more.
TEST_F(CombatAttackTest, AnAttackOnTheDeadStillRollsAndDealsNothing) {
    Creature& archer = Archer(0, 0);
    Creature& goblin = Monster("Goblin", 1, 0, false, 0);
    auto random = Draws({15, 2});
    Roll(archer, goblin);
    // The drawn damage of 2 does not take the hit points below zero.
    EXPECT_EQ(goblin.hpActual, 0);
    EXPECT_TRUE((*random)->Exhausted());
}

TEST_F(CombatAttackTest, CommittingAnAttackNextToTheTargetQueuesOneRollAndRemembersTheEnemy) {
    Creature& archer = Archer(2, 2);
    Creature& goblin = Monster("Goblin", 3, 3);
    CombatView::attacks = 2;
    CombatView::moves = 1;
    // Next to the target nothing flies ahead, so the roll happens inside the call to Attack and
    // its number has to be ready.
    auto random = Draws({1});
    view->Attack(&archer, Cell(3, 3));
    EXPECT_EQ(CombatView::attacks, 1);
    EXPECT_EQ(CombatView::moves, 0);
    // The miss is already decided, but the step stays queued for its pause. A diagonal neighbour
    // counts as next to the target, so there is no projectile step.
    ASSERT_EQ(CombatView::actionQueue.size(), 1u);
    EXPECT_EQ(Step<CombatActionAttack>(0).target, &goblin);
    EXPECT_FALSE(Step<CombatActionAttack>(0).supressHitSpell);
    EXPECT_EQ(archer.lastEnemy, &goblin);
}

TEST_F(CombatAttackTest, AnAttackFromAfarFliesFirst) {
    Creature& archer = Archer(0, 0);
    archer.projectileSprite = std::make_shared<rt::Sprite>();
    Creature& goblin = Monster("Goblin", 4, 0);
    view->Attack(&archer, Cell(4, 0));
    ASSERT_EQ(CombatView::actionQueue.size(), 2u);
    auto& arrow = Step<CombatActionProjectile>(0);
    EXPECT_EQ(arrow.startPosition, Cell(0, 0));
    EXPECT_EQ(arrow.endPosition, Cell(4, 0));
    EXPECT_EQ(view->projectileObject->GetComponent<rt::SpriteRenderer>()->sprite, archer.projectileSprite);
    EXPECT_EQ(Step<CombatActionAttack>(1).target, &goblin);
    // The roll waits behind the projectile, so it is enough to script the numbers once the steps
    // are queued. Beyond reach the damage is the ranged 5, which leaves 5 of 10.
    auto random = Draws({15, 5});
    RunQueue();
    EXPECT_EQ(goblin.hpActual, 5);
}

// Aimed between two monsters and a member of its own side, the blast rolls against each of the three in
// list order and spares the attacker standing beside the aim, the dead and those further away.
TEST_F(CombatAttackTest, AnAreaAttackRollsAgainstEveryoneAroundTheAimButTheAttacker) {
    Creature& ogre = Archer(3, 1);
    ogre.areaAttack = true;
    ogre.projectileSprite = std::make_shared<rt::Sprite>();
    Creature& left = Monster("Left", 2, 3);
    Character& ally = Member("Ally", 3, 3);
    Creature& right = Monster("Right", 4, 3);
    // This one lies on the aimed square itself, so only being dead can keep it out of the targets.
    Monster("Dead", 3, 2, false, 0);
    Monster("Far", 3, 5);
    view->Attack(&ogre, Cell(3, 2));
    // One flight, one flash and three rolls.
    ASSERT_EQ(CombatView::actionQueue.size(), 5u);
    EXPECT_TRUE(Queued<CombatActionProjectile>(0));  // even next to the aim an area attack flies
    auto& flash = Step<CombatActionAreaEffect>(1);
    EXPECT_EQ(flash.areasprite, ogre.projectileSprite);
    EXPECT_EQ(flash.targetPosition, Cell(3, 2));
    std::vector<Combatant*> targets;
    for (size_t k = 2; k < 5; ++k) targets.push_back(Step<CombatActionAttack>(k).target);
    EXPECT_EQ(targets, (std::vector<Combatant*>{&left, &ally, &right}));
    // An area attack singles out nobody, so it leaves no last enemy to aim at next time.
    EXPECT_EQ(ogre.lastEnemy, nullptr);
    auto random = Draws({1, 1, 1});
    RunQueue();
    EXPECT_EQ((*random)->calls, (Calls{{1, 21}, {1, 21}, {1, 21}}));
}

TEST_F(CombatAttackTest, AnAttackOnAnEmptySquareRollsNothing) {
    Creature& archer = Archer(0, 0);
    view->Attack(&archer, Cell(1, 0));
    EXPECT_TRUE(CombatView::actionQueue.empty());
    EXPECT_EQ(archer.lastEnemy, nullptr);
}

// Adds a poison spell that attackers can carry on their hits. It is made in the constructor, which
// GoogleTest runs before SetUp and anew for each test, so a test may change it freely.
class CombatHitSpellTest : public CombatAttackTest {
protected:
    CombatHitSpellTest() {
        venom = &MakeSpell("Venom", SpellType::Afflict, 3, 4);
        venom->effect = SpellEffect::Poisoned;
        venom->value = 1;
    }
    Spell* venom = nullptr;
};

// The poison of a bite plays right behind the bite, before the step that was already waiting.
TEST_F(CombatHitSpellTest, ABitesHitSpellRunsRightAfterTheBite) {
    Creature& spider = Archer(0, 0, false);
    spider.hitSpell = venom;
    Character& hero = Member("Hero", 1, 0);
    auto random = Draws({15, 2, 5, 4});  // roll, damage, then the square drawn for the spell
    Roll(spider, hero);
    // The bite has resolved by now and has queued its spell, so this wait lands third.
    CombatView::AddAction(std::make_unique<CombatActionWait>(1.0f, true), false);
    ASSERT_EQ(CombatView::actionQueue.size(), 3u);
    auto& poison = Step<CombatActionCast>(1);
    EXPECT_EQ(poison.spell, venom);
    EXPECT_EQ(poison.caster, &spider);
    EXPECT_EQ(poison.target, &hero);
    EXPECT_EQ(poison.targetPosition, Cell(5, 4));
    EXPECT_EQ(poison.item, nullptr);
    EXPECT_TRUE(Queued<CombatActionWait>(2));
    EXPECT_TRUE((*random)->Exhausted());

    // The spell draws its own numbers only when it starts, so they are scripted apart from those
    // of the bite.
    auto more = Draws({3, 50, 3});  // amount, the failed save, duration
    // The bite pauses for 1 second: at 0.95 the spell still waits, at 1.05 it has started.
    scene.Tick(0.95f);
    EXPECT_FALSE(poison.start);
    scene.Tick(0.1f);
    EXPECT_TRUE(poison.start);
    EXPECT_EQ(hero.GetEffect(SpellEffect::Poisoned), 1);
    // The bite has left the queue, so the wait has moved from index 2 to 1.
    EXPECT_FALSE(Step<CombatActionWait>(1).start);
}

// The cases are a miss, a hit of 2 on the last 2 hit points, and a hit with the spell suppressed.
// None may draw a square for the spell, which the exhausted draws confirm.
TEST_F(CombatHitSpellTest, NoHitSpellOnAMissAKillOrASuppressedHit) {
    struct Case {
        std::vector<int> draws;
        int hp;
        bool suppressed;
    } cases[] = {{{1}, 10, false}, {{15, 2}, 2, false}, {{15, 2}, 10, true}};
    for (const Case& c : cases) {
        // The previous attack is still waiting out its pause. Left in place, it would keep the
        // next one from rolling at once.
        CombatView::actionQueue.clear();
        CombatView::combatants.clear();
        Creature& spider = Archer(0, 0, false);
        spider.hitSpell = venom;
        Character& hero = Member("Hero", 1, 0);
        hero.hpActual = c.hp;
        auto random = Draws(c.draws);
        Roll(spider, hero, c.suppressed);
        EXPECT_EQ(CombatView::actionQueue.size(), 1u);
        EXPECT_TRUE((*random)->Exhausted());
    }
}

// A character's weapon carries its hit spell, and lends it its bonus.
TEST_F(CombatHitSpellTest, ACharactersHitSpellComesFromItsWeapon) {
    Character& hero = Member("Hero", 0, 0);
    Item& sword = MakeItem("Sword", WearableType::Weapon);
    sword.hitSpell = venom;
    sword.meleeMinDamage = sword.meleeMaxDamage = 1;
    hero.inventory.push_back(&sword);
    hero.Equip(&sword, true);
    Creature& goblin = Monster("Goblin", 1, 0);
    // Hit roll, the weapon's damage of 1, then the two coordinates of the square for the spell.
    auto random = Draws({20, 1, 3, 3});
    Roll(hero, goblin);
    ASSERT_TRUE(Queued<CombatActionCast>(1));
    // The cast names the weapon as its source, whereas a creature's own hit spell comes with no
    // item.
    EXPECT_EQ(Step<CombatActionCast>(1).item, &sword);
}

// With no free square the destination is the target's own, where a summoning spell then fails.
TEST_F(CombatHitSpellTest, ASummoningHitSpellOnAFullBattlefieldFailsSoundly) {
    // The walkable area is just the two squares on which the spider and its target stand.
    battlefield->walkable = {0, 0, 2, 1};
    Spell& call = MakeSpell("Call", SpellType::Summon, 0, 0);
    call.creature = &Template("Rat");
    Creature& spider = Archer(0, 0, false);
    spider.hitSpell = &call;
    Character& hero = Member("Hero", 1, 0);
    auto random = Draws({15, 2, 1});  // roll, damage, then the spell's amount; no square to draw
    Roll(spider, hero);
    EXPECT_EQ(Step<CombatActionCast>(1).targetPosition, hero.position());
    RunQueue();
    // Still the spider and the hero: the summons added nobody.
    EXPECT_EQ(CombatView::combatants.size(), 2u);
    EXPECT_TRUE((*random)->Exhausted());
}

}  // namespace
