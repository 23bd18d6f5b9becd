// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "game/combat/combat_action_attack.h"
#include "game/combat/combat_action_turn.h"
#include "game/combat/combat_action_wait.h"
#include "game/rules/combatant.h"
#include "strategy_fixture.h"

namespace {

using Calls = std::vector<std::pair<int, int>>;
using Kind = StrategyStep::Kind;

// A long pause at the head of the queue keeps everything queued behind it in view.
class StrategyTurnTest : public StrategyTest {
protected:
    // Call this before the turn under test: Queued leaves out the step at index 0 on the
    // assumption that it is this wait.
    void Hold() { CombatView::AddAction(std::make_unique<CombatActionWait>(999.0f, true), false); }
    // The queue behind the held pause, by kind of step.
    static std::vector<std::string> Queued() {
        std::vector<std::string> kinds;
        // Starts behind the held pause; an empty queue gives an empty list.
        for (size_t k = 1; k < CombatView::actionQueue.size(); ++k) {
            CombatAction* action = CombatView::actionQueue[k]->action.get();
            // Waits carry their time in the text, formatted by std::to_string, so an expected
            // entry has to be built the same way.
            if (auto* wait = dynamic_cast<CombatActionWait*>(action))
                kinds.push_back("wait " + std::to_string(wait->waitTime));
            else if (dynamic_cast<CombatActionAttack*>(action))
                kinds.push_back("attack");
            else
                kinds.push_back(dynamic_cast<CombatActionDoTurn*>(action) ? "do-turn" : "other");
        }
        return kinds;
    }

    // The caster's one spell, of weight 10, is all it can do, so the first draw is 1 of [1, 10); the
    // aim may draw the rest.
    StrategyStep CastAlone(Creature& caster, SpellType type, SpellTarget target, std::vector<int> aimDraws) {
        MonsterSpell(caster, "Spell", type, target, 10);
        // Without moves or attacks the new spell is the only candidate, which makes the total
        // exactly its weight of 10.
        CombatView::moves = CombatView::attacks = 0;
        // The draw that chooses the spell comes before those of the aim, so callers pass only the
        // latter.
        aimDraws.insert(aimDraws.begin(), 1);
        auto random = Draws(aimDraws);
        const StrategyStep step = strategy.ChooseStep(&caster);
        EXPECT_EQ(step.kind, Kind::Cast);
        EXPECT_EQ(step.spell, caster.spells.back());
        // A draw left over would mean that the aim asked for fewer numbers than the case
        // describes.
        EXPECT_TRUE((*random)->Exhausted());
        return step;
    }

    // Keeps its count of pointless rages from one turn to the next, so each test starts with a
    // fresh one.
    Strategy strategy;
};

// The hero stands at (3, 1); the monster with the given reach, moves, attacks and spells (each an
// enhancement of itself, castable anywhere) draws once from [1, total).
TEST_F(StrategyTurnTest, TheWeightedChoiceOfASituation) {
    // An attack weighs 75, a move 25 and a spell its own weight, laid out in that order. Since
    // draws start at 1, the first entry loses one unit: with attack and move, 1 to 74 attacks and
    // 75 to 99 moves. With an attack and spells of 10 and 5 the total is 90, so 75 to 84 casts the
    // first and 85 to 89 the second. A lone spell of weight 1 has no unit left and is not cast,
    // although a draw is made.
    struct Case {
        const char* situation;
        GridPos monster;
        bool ranged;
        int moves, attacks;
        std::vector<int> spellWeights;
        int draw;
        Kind step;
        int spell;  // which spell is cast, -1 for none
        int total;  // the draw's upper end; 0 when nothing is drawn
    } cases[] = {
        {"melee two cells away: only a move", {3, 3}, false, 1, 1, {}, 1, Kind::Move, -1, 25},
        {"melee two cells away, last unit", {3, 3}, false, 1, 1, {}, 24, Kind::Move, -1, 25},
        {"melee in diagonal contact: only an attack", {4, 2}, false, 1, 1, {}, 74, Kind::Attack, -1, 75},
        {"ranged next to an enemy attacks", {3, 2}, true, 2, 1, {}, 1, Kind::Attack, -1, 75},
        {"ranged next to an enemy, last unit", {3, 2}, true, 2, 1, {}, 74, Kind::Attack, -1, 75},
        {"ranged at a distance, d = 74", {3, 4}, true, 1, 1, {}, 74, Kind::Attack, -1, 100},
        {"ranged at a distance, d = 75", {3, 4}, true, 1, 1, {}, 75, Kind::Move, -1, 100},
        {"ranged with its moves below 0", {3, 4}, true, -1, 1, {}, 74, Kind::Attack, -1, 75},
        {"melee with no moves left", {3, 3}, false, 0, 1, {}, 0, Kind::None, -1, 0},
        {"melee in contact with no attacks left", {3, 2}, false, 1, -1, {}, 0, Kind::None, -1, 0},
        {"a weight-1 spell alone is never cast", {3, 3}, false, 0, 0, {1}, 1, Kind::None, -1, 1},
        {"a weight-2 spell alone", {3, 3}, false, 0, 0, {2}, 1, Kind::Cast, 0, 2},
        {"the first spell after the attack", {3, 2}, false, 1, 1, {10, 5}, 75, Kind::Cast, 0, 90},
        {"the first spell's last unit", {3, 2}, false, 1, 1, {10, 5}, 84, Kind::Cast, 0, 90},
        {"the second spell", {3, 2}, false, 1, 1, {10, 5}, 85, Kind::Cast, 1, 90},
        {"a spell of weight 0 is skipped", {3, 2}, false, 1, 1, {0, 5}, 75, Kind::Cast, 1, 80},
        {"the attack before the spells", {3, 2}, false, 1, 1, {10, 5}, 74, Kind::Attack, -1, 90},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.situation);
        // Fighters of earlier rows stay in the scene but no longer take part once they are off the
        // list.
        CombatView::combatants.clear();
        Creature& monster = At(c.monster.x, c.monster.y);
        // A range damage above 0 is what makes the monster a ranged attacker; it can then attack
        // from a distance, and next to an enemy it does not consider moving.
        if (c.ranged) monster.rangeMaxDamage = 4;
        std::vector<Spell*> spells;
        for (int weight : c.spellWeights)
            spells.push_back(&MonsterSpell(monster, "Ward " + std::to_string(spells.size()),
                                           SpellType::Enhance, SpellTarget::Self, weight));
        Creature& hero = At(3, 1, true);
        CombatView::moves = c.moves;
        CombatView::attacks = c.attacks;
        // Rows with a total of 0 supply no numbers, as the choice must end without drawing.
        auto random = Draws(c.total ? std::vector<int>{c.draw} : std::vector<int>{});
        const StrategyStep step = strategy.ChooseStep(&monster);
        EXPECT_EQ(step.kind, c.step);
        // The upper end asked for is the sum of the weights, so this shows which candidates were
        // considered, even those the draw did not choose.
        EXPECT_EQ((*random)->calls, c.total ? (Calls{{1, c.total}}) : Calls{});
        EXPECT_EQ(step.spell, c.spell < 0 ? nullptr : spells[static_cast<size_t>(c.spell)]);
        // The spells here all work on the caster itself, so a cast aims at the monster, while an
        // attack or a move names the hero.
        Combatant* const aimedAt = c.step == Kind::Cast ? &monster : c.step == Kind::None ? nullptr : &hero;
        EXPECT_EQ(step.target, aimedAt);
    }
}

// Two cells from the hero, a step brings the monster next to it: with its only move spent the turn is
// over, with a second one left it attacks.
TEST_F(StrategyTurnTest, AStepSpendsAMoveAndTheLastMoveEndsTheTurn) {
    for (int moves : {1, 2}) {
        SCOPED_TRACE(moves);
        CombatView::combatants.clear();
        CombatView::actionQueue.clear();
        Creature& monster = At(3, 3);
        Creature& hero = At(3, 1, true);
        CombatView::moves = moves;
        CombatView::attacks = 1;
        Hold();
        // A move alone has a total of 25, so both 1 and 24 choose it. The second number is for the
        // choice made after the step, when the hero is in contact.
        auto random = Draws(moves == 1 ? std::vector<int>{1} : std::vector<int>{24, 1});
        EXPECT_TRUE(strategy.DoTurn(&monster));
        EXPECT_EQ(Where(monster), (GridPos{3, 2}));
        EXPECT_EQ(CombatView::moves, moves - 1);
        // With one move the unused attack is dropped along with it, giving 0; with two, the attack
        // is still there, giving 1.
        EXPECT_EQ(CombatView::attacks, moves - 1);
        const std::string wait = "wait " + std::to_string(CombatView::WAIT_ENEMYENDTURN());
        // A step queues a pause and then the do-turn that carries the turn on.
        EXPECT_EQ(Queued(), (std::vector<std::string>{wait, "do-turn"}));
        if (moves == 1) {
            // With neither moves nor attacks left the turn reports false.
            EXPECT_FALSE(strategy.DoTurn(&monster));  // no draw either
            EXPECT_EQ((*random)->calls, (Calls{{1, 25}}));
            continue;
        }
        // Now next to the hero, the monster has only the attack to choose, so the second draw runs
        // to 75 instead of 25.
        const StrategyStep next = strategy.ChooseStep(&monster);
        EXPECT_EQ(next.kind, Kind::Attack);
        EXPECT_EQ(next.target, &hero);
        EXPECT_EQ(next.aim, hero.position());
        EXPECT_EQ((*random)->calls, (Calls{{1, 25}, {1, 75}}));
    }
}

TEST_F(StrategyTurnTest, AnAttackIsFollowedByADoTurnStep) {
    Creature& monster = At(3, 2);
    At(3, 1, true);
    Hold();
    auto random = Draws({1});
    EXPECT_TRUE(strategy.DoTurn(&monster));
    // Unlike a step, an attack queues no pause of its own before the do-turn.
    EXPECT_EQ(Queued(), (std::vector<std::string>{"attack", "do-turn"}));
    EXPECT_EQ(Where(monster), (GridPos{3, 2}));
}

// The monster at (3, 3) with heroes at (2, 2) (first in the list) and (4, 4), both next to it, and one
// at (3, 6); the attack is always chosen.
TEST_F(StrategyTurnTest, AnAttackAimsAtTheNearestUnlessTheLastEnemyMayBeHit) {
    // Seen from (3, 3), the first two heroes are equally near, so without a usable last enemy the
    // first in the list is taken. A melee attacker can follow its last enemy only when that one is
    // in contact, a ranged one also at three cells.
    struct Case {
        const char* situation;
        bool ranged;
        int lastEnemy;  // index among the heroes, -1 for none
        bool lastEnemyDead;
        int aimedAt;
    } cases[] = {
        {"no last enemy", false, -1, false, 0},
        {"a last enemy next to it", false, 1, false, 1},
        {"a last enemy out of reach", false, 2, false, 0},
        {"a ranged attacker's last enemy", true, 2, false, 2},
        {"a dead last enemy", true, 2, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.situation);
        CombatView::combatants.clear();
        Creature& monster = At(3, 3);
        if (c.ranged) monster.rangeMaxDamage = 3;
        std::vector<Creature*> heroes{&At(2, 2, true), &At(4, 4, true), &At(3, 6, true)};
        if (c.lastEnemy >= 0) monster.lastEnemy = heroes[static_cast<size_t>(c.lastEnemy)];
        // Only the hero at (3, 6) is ever killed, so a row with this flag must name index 2 as its
        // last enemy.
        if (c.lastEnemyDead) heroes[2]->hpActual = 0;
        auto random = Draws({1});
        const StrategyStep step = strategy.ChooseStep(&monster);
        ASSERT_EQ(step.kind, Kind::Attack);
        EXPECT_EQ(step.target, heroes[static_cast<size_t>(c.aimedAt)]);
        EXPECT_EQ(step.aim, heroes[static_cast<size_t>(c.aimedAt)]->position());
    }
}

TEST_F(StrategyTurnTest, AnAreaAttackerAimsWhereItCatchesMostOfTheParty) {
    Creature& monster = At(5, 5);
    monster.rangeMaxDamage = 3;
    monster.areaAttack = true;
    At(1, 1, true);
    At(1, 2, true);
    // Without moves the attack is the only candidate, so the first draw runs to 75.
    CombatView::moves = 0;
    auto random = Draws({1, 0});
    const StrategyStep step = strategy.ChooseStep(&monster);
    EXPECT_EQ(step.kind, Kind::Attack);
    // An area attack is aimed at a spot and names no single target. The cell (0, 1) lies within
    // one cell of both heroes; the second draw, from [0, 2), belongs to this aim.
    EXPECT_EQ(step.target, nullptr);
    EXPECT_EQ(step.aim, Flat(0, 1));
    EXPECT_EQ((*random)->calls, (Calls{{1, 75}, {0, 2}}));
}

// The caster at (3, 3) with an ally at (3, 5) and heroes at (1, 1) and (5, 1).
TEST_F(StrategyTurnTest, EachKindOfSpellTakesItsOwnAim) {
    // Used as an index into the who array below, so the two must keep the same order.
    enum Who { None, Caster, Ally, Hero1, Hero2 };
    struct Case {
        const char* spell;
        SpellType type;
        SpellTarget target;
        std::vector<int> draws;  // those of the aim
        Who aimedAt;
        // A spot found beside a fighter has z = 0 (Flat); a fighter's own position or a freely
        // drawn cell has the height of the field (Cell). With all neighbours free, the spot is the
        // one at x - 1, y - 1: a last draw of 1 means the hero at (5, 1) and so lands on (4, 0).
        // For an enemy sent away the last two draws are the cell itself, here 0 and 5.
        rt::Vec3 aim;
    } cases[] = {
        {"summon next to itself", SpellType::Summon, SpellTarget::Range, {}, None, Flat(2, 2)},
        {"enhance itself", SpellType::Enhance, SpellTarget::Self, {}, Caster, Cell(3, 3)},
        {"touch heal, no ally near: itself", SpellType::Heal, SpellTarget::Touch, {}, Caster, Cell(3, 3)},
        {"damage at range: a random hero", SpellType::Damage, SpellTarget::Range, {1}, Hero2, Cell(5, 1)},
        {"area damage: the party's spot", SpellType::Damage, SpellTarget::Area, {0}, None, Flat(0, 0)},
        {"area heal: its own side's spot", SpellType::Heal, SpellTarget::Area, {0}, None, Flat(2, 4)},
        {"teleport an ally into the fray",
         SpellType::Teleport,
         SpellTarget::Range,
         {0, 1, 1},
         Ally,
         Flat(4, 0)},
        {"teleport an enemy away", SpellType::Teleport, SpellTarget::Range, {0, 2, 0, 5}, Hero1, Cell(0, 5)},
        {"teleport itself into the fray", SpellType::Teleport, SpellTarget::Self, {0}, Caster, Flat(0, 0)},
        {"touch teleport, nobody near", SpellType::Teleport, SpellTarget::Touch, {1}, Caster, Flat(4, 0)},
        {"area teleport: the caster", SpellType::Teleport, SpellTarget::Area, {0, 0}, Caster, Flat(0, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.spell);
        CombatView::combatants.clear();
        // The order of these four calls matters, since draws pick fighters by their place in the
        // list: for ranged damage a 1 means the second hero.
        Creature& caster = At(3, 3);
        Creature& ally = At(3, 5);
        Creature& hero1 = At(1, 1, true);
        Creature& hero2 = At(5, 1, true);
        // The caster is new in each round, so the spell added here is its only one.
        const StrategyStep step = CastAlone(caster, c.type, c.target, c.draws);
        Combatant* const who[] = {nullptr, &caster, &ally, &hero1, &hero2};
        EXPECT_EQ(step.target, who[c.aimedAt]);
        EXPECT_EQ(step.aim, c.aim);
    }
}

TEST_F(StrategyTurnTest, AFriendlyTouchTakesTheAllyNextToTheCaster) {
    Creature& caster = At(3, 3);
    // An ally two cells away, listed before the neighbour: taking the first ally instead of an
    // adjacent one would fail.
    At(5, 5);
    Creature& near = At(4, 4);
    At(0, 0, true);
    const StrategyStep step = CastAlone(caster, SpellType::Heal, SpellTarget::Touch, {});
    EXPECT_EQ(step.target, &near);
    EXPECT_EQ(step.aim, near.position());
}

// Whoever stands next to the caster may be taken, of either side; an enemy is sent anywhere free.
TEST_F(StrategyTurnTest, ATouchTeleportTakesARandomNeighbour) {
    Creature& caster = At(3, 3);
    At(3, 4);
    Creature& hero = At(4, 2, true);
    // Of the two neighbours, index 0 is the ally and 1 the hero in diagonal contact. The two zeros
    // are the free cell it is sent to.
    const StrategyStep step = CastAlone(caster, SpellType::Teleport, SpellTarget::Touch, {1, 0, 0});
    EXPECT_EQ(step.target, &hero);
    EXPECT_EQ(step.aim, Cell(0, 0));
}

// The only hero stands walled into the corner, so the ally goes to a free cell anywhere instead.
TEST_F(StrategyTurnTest, AnAllySentIntoTheFrayGoesAnywhereWhenTheEnemyIsWalledIn) {
    Creature& caster = At(1, 1);
    At(0, 1);
    At(1, 0);
    At(0, 0, true);
    // The 0 picks the only hero, whose three neighbouring cells are taken by the two allies and
    // the caster. The remaining 4 and 4 name the cell drawn instead.
    const StrategyStep step = CastAlone(caster, SpellType::Teleport, SpellTarget::Self, {0, 4, 4});
    EXPECT_EQ(step.target, &caster);
    EXPECT_EQ(step.aim, Cell(4, 4));
}

TEST_F(StrategyTurnTest, OnlySpellsThatMakeSenseNowCanBeCast) {
    Creature& monster = At(3, 3);
    Spell& touch = MonsterSpell(monster, "Claw", SpellType::Damage, SpellTarget::Touch, 1);
    Spell& bolt = MonsterSpell(monster, "Bolt", SpellType::Damage, SpellTarget::Range, 1);
    // Damage aimed at oneself appears in none of the expected lists, wherever the hero stands.
    MonsterSpell(monster, "Selfharm", SpellType::Damage, SpellTarget::Self, 1);
    Spell& summon = MonsterSpell(monster, "Call", SpellType::Summon, SpellTarget::Range, 1);
    Spell& ward = MonsterSpell(monster, "Ward", SpellType::Enhance, SpellTarget::Self, 1);
    // An empty entry in the spell list must be skipped, not followed.
    monster.spells.push_back(nullptr);
    Creature& hero = At(0, 0, true);
    // The hero is out of contact, so the touch spell is missing; the others keep the order of the
    // caster's list.
    EXPECT_EQ(strategy.GetCastableSpells(&monster), (std::vector<Spell*>{&bolt, &summon, &ward}));
    hero.position(Cell(2, 4));  // diagonal contact
    EXPECT_EQ(strategy.GetCastableSpells(&monster), (std::vector<Spell*>{&touch, &bolt, &summon, &ward}));
    battlefield->walkable = {2, 3, 2, 2};  // only (2, 3), (3, 3), (2, 4) and (3, 4), all four taken
    At(3, 4);
    At(2, 3);
    // Summoning drops out because no free cell is left beside the caster. The other spells need no
    // free cell and stay.
    EXPECT_EQ(strategy.GetCastableSpells(&monster), (std::vector<Spell*>{&touch, &bolt, &ward}));
    // A fighter without spells gets an empty list.
    EXPECT_TRUE(strategy.GetCastableSpells(&hero).empty());
}

// The monster at (3, 3), two cells from the hero, has its rage (weight 10) and its move (25).
class StrategyBerserkTest : public StrategyTurnTest {
protected:
    // Creates the monster before the hero, as the first in the list is the one to move. At two
    // cells no attack is possible, which leaves a total of 35: 1 to 24 moves, 25 to 34 rages.
    void SetUp() override {
        monster = &At(3, 3);
        rage = &MonsterSpell(*monster, "Rage", SpellType::Enhance, SpellTarget::Self, 10);
        // The effect is what marks the spell as a rage; without it this would be an ordinary
        // enhancement that can be cast again and again.
        rage->effect = SpellEffect::Berserk;
        At(3, 1, true);
        Hold();
    }
    Creature* monster = nullptr;
    Spell* rage = nullptr;
};

TEST_F(StrategyBerserkTest, RagingIsCastOnlyWhileNotRagingAlready) {
    // The first and the last unit of the rage's share.
    auto random = Draws({25, 34});
    const StrategyStep first = strategy.ChooseStep(monster);
    EXPECT_EQ(first.kind, Kind::Cast);
    EXPECT_EQ(first.spell, rage);
    EXPECT_EQ(first.target, monster);
    monster->AddEffect(SpellEffect::Berserk, 2, 3);
    EXPECT_EQ(strategy.ChooseStep(monster).kind, Kind::Reroll);
    // The total stays at 35 while raging, so the rage still takes part in the draw and is turned
    // down only after it is chosen.
    EXPECT_EQ((*random)->calls, (Calls{{1, 35}, {1, 35}}));
}

// A hundred rerolls, shared by two monsters, then the turn in which the next one comes is given up.
TEST_F(StrategyBerserkTest, TheHundredAndFirstPointlessRageGivesUpTheTurn) {
    // Also out of contact and given the same spells and weights, so a 25 means the rage for this
    // monster too.
    Creature& other = At(5, 5);
    other.spells = monster->spells;
    other.spellWeights = monster->spellWeights;
    monster->AddEffect(SpellEffect::Berserk, 2, 3);
    other.AddEffect(SpellEffect::Berserk, 1, 3);
    // One number for each turn: those that end in a reroll and the one that gives up.
    auto random = Draws(std::vector<int>(Strategy::BERSERKCYCLESMAX + 1, 25));
    for (int k = 0; k < Strategy::BERSERKCYCLESMAX; ++k) {
        // The monsters take turns while the count keeps rising, because it belongs to the strategy
        // and not to a creature.
        ASSERT_TRUE(strategy.DoTurn(k % 2 ? &other : monster));
        ASSERT_EQ(strategy.berserkCycles, k + 1);
    }
    // A reroll spends nothing; it only queues another do-turn, so the count is what stops the
    // repetition.
    EXPECT_EQ(CombatView::moves, 1);
    EXPECT_EQ(Queued(), std::vector<std::string>(Strategy::BERSERKCYCLESMAX, "do-turn"));
    EXPECT_TRUE(strategy.DoTurn(monster));
    // Giving up clears the count and uses up the moves and attacks, but still queues a do-turn to
    // carry the fight on.
    EXPECT_EQ(strategy.berserkCycles, 0);
    EXPECT_EQ(CombatView::moves, 0);
    EXPECT_EQ(CombatView::attacks, 0);
    EXPECT_EQ(Queued().size(), static_cast<size_t>(Strategy::BERSERKCYCLESMAX + 1));
    EXPECT_EQ(Where(*monster), (GridPos{3, 3}));
}

TEST_F(StrategyBerserkTest, WithNothingElseToDoAPointlessRageGivesUpAtOnce) {
    monster->AddEffect(SpellEffect::Berserk, 2, 3);
    // Without a move, and with the hero too far off to attack, the rage is the only candidate and
    // drawing again could change nothing.
    CombatView::moves = 0;
    // A count above 0 shows that giving up resets it, where a reroll would have raised it to 8.
    strategy.berserkCycles = 7;
    // One number for the bare choice and one for the turn, which chooses again; 9 is the last unit
    // of a total of 10.
    auto random = Draws({9, 9});
    EXPECT_EQ(strategy.ChooseStep(monster).kind, Kind::GiveUp);
    EXPECT_TRUE(strategy.DoTurn(monster));
    EXPECT_EQ(strategy.berserkCycles, 0);
    EXPECT_EQ(CombatView::attacks, 0);
    EXPECT_EQ(Queued(), (std::vector<std::string>{"do-turn"}));
    EXPECT_EQ((*random)->calls, (Calls{{1, 10}, {1, 10}}));
}

}  // namespace
