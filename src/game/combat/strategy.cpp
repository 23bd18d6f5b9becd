// SPDX-License-Identifier: MIT
#include "game/combat/strategy.h"

#include <cstdlib>
#include <memory>
#include <optional>

#include "game/audio/audio_manager.h"
#include "game/combat/combat_action_turn.h"
#include "game/combat/combat_action_wait.h"
#include "game/combat/combat_view.h"
#include "game/combat/creature.h"
#include "game/managers/data_manager.h"
#include "game/rules/combatant.h"
#include "game/rules/spells/spell.h"
#include "game/ui/cursor.h"
#include "runtime/core/random.h"

namespace {
using StepKind = StrategyStep::Kind;

// Every creature's spell has a weight; anyone else's spells are never drawn.
int SpellWeightOf(Combatant* combatant, const Spell* spell) {
    // The cast gives null for a combatant that is not a creature, and the weight is then 0.
    const auto* creature = dynamic_cast<const Creature*>(combatant);
    return creature ? creature->GetSpellWeight(spell) : 0;
}

// A free cell anywhere, or the caster's own (occupied) cell, on which the spell then fails.
rt::Vec3 FreeCellOrOwn(const Combatant* caster) {
    return CombatView::GetRandomEmptyPosition().value_or(caster->position());
}

// Area attackers get only a place to aim at and no target; the others get the nearest foe or their
// last enemy.
StrategyStep AimAttack(Combatant* combatant) {
    StrategyStep step{StepKind::Attack, combatant->position()};
    const bool foes = !combatant->isPlayer();
    if (combatant->Area()) {
        step.aim = CombatView::GetOptimalAreaSpellPosition(foes).value_or(step.aim);
        return step;
    }
    step.target = CombatView::GetNearestCombatant(combatant, foes);
    Combatant* last = combatant->lastEnemy;
    // The last enemy takes precedence over the nearest foe while it lives and can be reached: at
    // any distance for a ranged attacker, only when adjacent for the others.
    if (last && !last->isDead() && (combatant->Ranged() || CombatView::IsAdjacent(combatant, last, false)))
        step.target = last;
    // Without a target the aim stays on the attacker's own position.
    if (step.target) step.aim = step.target->position();
    return step;
}

// Allies are sent into the fray, enemies away.
void AimTeleport(Combatant* caster, const Spell& spell, StrategyStep& step) {
    switch (spell.target) {
        case SpellTarget::Touch:
            // With nobody within reach the caster takes itself, so the spell is never cast at nothing.
            step.target = CombatView::GetAdjacentCombatant(caster);
            if (!step.target) step.target = caster;
            break;
        case SpellTarget::Self:
        case SpellTarget::Area:
            step.target = caster;
            break;
        case SpellTarget::Range:
            step.target = CombatView::GetRandomCombatant();
            break;
    }
    // From here the aim is the destination of the teleport, not the place of its target. A target
    // of the other side, or none, gets a random free cell.
    if (!step.target || step.target->isPlayer() != caster->isPlayer()) {
        step.aim = FreeCellOrOwn(caster);
        return;
    }
    Combatant* foe = CombatView::GetRandomCombatant(!caster->isPlayer());
    if (!foe) {
        step.aim = FreeCellOrOwn(caster);
        return;
    }
    step.aim = CombatView::GetSuggestedSummonPosition(foe->position());
    // Getting the foe's own position back means no place beside it was offered, so a random free
    // cell is used instead.
    if (step.aim == foe->position()) step.aim = FreeCellOrOwn(caster);
}

StrategyStep AimSpell(Combatant* caster, Spell* spell) {
    StrategyStep step{StepKind::Cast, caster->position(), nullptr, spell};
    if (spell->type == SpellType::Summon) {
        step.aim = CombatView::GetSuggestedSummonPosition(caster->position());
        return step;
    }
    // True stands for the player's side. A monster's hostile spell gives !false, so it looks among
    // the players; its friendly spell gives false, its own side.
    const bool side = spell->IsFriendly() ? caster->isPlayer() : !caster->isPlayer();
    switch (spell->target) {
        case SpellTarget::Self:
            step.target = caster;
            break;
        case SpellTarget::Area:
            // Area spells keep a null target, and the aim falls back to the caster's position when
            // no best place is found.
            step.aim = CombatView::GetOptimalAreaSpellPosition(side).value_or(step.aim);
            break;
        case SpellTarget::Range:
            step.target = CombatView::GetRandomCombatant(side);
            break;
        case SpellTarget::Touch:
            step.target = CombatView::GetNearestCombatant(caster, side);
            break;
    }
    // For a teleport, AimTeleport picks the target anew by its own rules, replacing the one chosen
    // above.
    if (spell->type == SpellType::Teleport)
        AimTeleport(caster, *spell, step);
    else if (step.target)
        step.aim = step.target->position();
    return step;
}

// Raging again while already raging only wastes the turn.
bool PointlessBerserk(Combatant* caster, const Spell& spell) {
    return spell.type == SpellType::Enhance && spell.target == SpellTarget::Self &&
           spell.effect == SpellEffect::Berserk && caster->GetEffect(SpellEffect::Berserk) > 0;
}

void QueueNextDecision() { CombatView::AddAction(std::make_unique<CombatActionDoTurn>(), false); }

void PlaceTurnCursorOn(const Combatant* combatant) {
    if (DataManager::cursor) DataManager::cursor->position(combatant->position());
}
}  // namespace

void Strategy::Created() {
    // If several strategies are marked as default, the one created last is used.
    if (defaultStrategy) CombatView::defaultStragetgy = this;
}

std::vector<Spell*> Strategy::GetCastableSpells(Combatant* combatant) {
    std::vector<Spell*> castable;
    if (!combatant || combatant->spells.empty()) return castable;
    const GridPos cell = CombatView::GetMapPosition(combatant);
    // The surroundings are looked up once and passed to the check of each spell, as they do not
    // change during the loop.
    const bool enemyTouch = CombatView::IsCombatantAround(cell, !combatant->isPlayer());
    const bool canSummon = CombatView::IsEmptyAround(cell);
    for (Spell* spell : combatant->spells)
        if (spell && spell->CanBeCast(true, enemyTouch, canSummon, true, true, false, nullptr))
            castable.push_back(spell);
    return castable;
}

StrategyStep Strategy::ChooseStep(Combatant* combatant) {
    if (!combatant) return {};
    const std::vector<Spell*> castable = GetCastableSpells(combatant);
    const bool engaged =
        CombatView::IsCombatantAround(CombatView::GetMapPosition(combatant), !combatant->isPlayer());
    // Without an adjacent enemy only a ranged combatant may attack; with one, moving gets no
    // weight, so an engaged monster does not walk off.
    int attack = engaged || combatant->Ranged() ? DataManager::COMBATDEFAULTATTACKWEIGHT : 0;
    int move = engaged ? 0 : DataManager::COMBATDEFAULTMOVEWEIGHT;
    if (CombatView::attacks <= 0) attack = 0;
    if (CombatView::moves <= 0) move = 0;
    int total = attack + move;
    for (const Spell* spell : castable) total += SpellWeightOf(combatant, spell);
    // Nothing has any weight, so the step is None and DoTurn returns false.
    if (total <= 0) return {};

    // The draw never reaches the total, so the first choice with any weight loses one unit of it.
    const int d = rt::Random::Range(1, total);
    // The draw is laid over attack, then move, then the spells in order. With weights of 10, 5 and
    // 5 the total is 20 and d runs from 1 to 19: 1 to 9 attacks, 10 to 14 moves, 15 to 19 casts.
    if (d < attack) return AimAttack(combatant);
    if (d - attack < move)
        return {StepKind::Move, combatant->position(),
                CombatView::GetNearestCombatant(combatant, !combatant->isPlayer())};
    int left = d - attack - move;
    for (Spell* spell : castable) {
        const int weight = SpellWeightOf(combatant, spell);
        // What is left of the draw is used up spell by spell. With weights 3 and 4 and 5 left, the
        // first spell takes 3, and the remaining 2 falls within the second. A weight of 0 is
        // always passed over.
        if (left >= weight) {
            left -= weight;
            continue;
        }
        if (!PointlessBerserk(combatant, *spell)) return AimSpell(combatant, spell);
        // Rolling again makes sense only if attacking or moving could be drawn instead; other
        // spells are not counted here.
        const bool otherChoice = attack != 0 || move != 0;
        return {otherChoice && berserkCycles < BERSERKCYCLESMAX ? StepKind::Reroll : StepKind::GiveUp};
    }
    return {};
}

bool Strategy::DoTurn(Combatant* combatant) {
    CombatView* view = CombatView::instance;
    if (!view) return false;
    // A null combatant yields None, so it ends in false before anything uses it.
    const StrategyStep step = ChooseStep(combatant);
    switch (step.kind) {
        case StepKind::None:
            return false;
        case StepKind::Attack:
            view->Attack(combatant, step.aim);
            QueueNextDecision();
            return true;
        case StepKind::Move:
            TakeStep(combatant, step.target);
            return true;
        case StepKind::Cast:
            // Unlike the other acting branches, this one queues no next decision itself.
            view->Cast(step.spell, nullptr, combatant, step.target, step.aim);
            return true;
        case StepKind::Reroll:
            ++berserkCycles;
            QueueNextDecision();
            return true;
        case StepKind::GiveUp:
            // Dropping both budgets takes attack and move out of the next draw. The counter is
            // reset only here: at 99 one more reroll is allowed and makes it 100, and the next
            // pointless draw gives up.
            CombatView::attacks = CombatView::moves = 0;
            berserkCycles = 0;
            QueueNextDecision();
            return true;
    }
    return false;
}

// Spending the last move forfeits the turn's attacks.
void Strategy::TakeStep(Combatant* combatant, Combatant* target) {
    // The move is spent before walking and even if the way is blocked, so a hemmed-in monster runs
    // out of moves instead of deciding forever. Going from 2 to 1 keeps the attacks, from 1 to 0
    // drops them.
    if (--CombatView::moves <= 0) CombatView::attacks = 0;
    MoveTowards(combatant, target);
    AudioManager::PlaySound(AudioManager::soundStep);
    CombatView::instance->UpdateView();
    // The wait is queued before the next decision, so there is a pause between two steps.
    CombatView::AddAction(std::make_unique<CombatActionWait>(CombatView::WAIT_ENEMYENDTURN(), true), false);
    QueueNextDecision();
}

void Strategy::Step(Combatant* combatant, int dx, int dy) {
    // Whether the cell is free is not checked here; callers have to do that first.
    combatant->position(combatant->position() + rt::Vec3{static_cast<float>(dx), static_cast<float>(dy), 0});
}

// The longer axis first, vertical on a tie; a blocked vertical step may give way to a horizontal one,
// never the other way round.
void Strategy::MoveTowards(Combatant* combatant, Combatant* target) {
    if (!combatant || !target) return;
    const GridPos from = CombatView::GetMapPosition(combatant);
    const GridPos to = CombatView::GetMapPosition(target);
    auto tryStep = [&](int dx, int dy) {
        if (!CombatView::IsEmpty({from.x + dx, from.y + dy})) return false;
        Step(combatant, dx, dy);
        return true;
    };
    bool moved = false;
    // From (2,2) to (4,5) the vertical distance 3 beats 2, so (2,3) is tried first and (3,2) if
    // that is taken. Towards (5,3) only (3,2) is tried.
    if (std::abs(from.y - to.y) >= std::abs(from.x - to.x)) {
        if (to.y < from.y)
            moved = tryStep(0, -1);
        else if (from.y < to.y)
            moved = tryStep(0, 1);
    }
    if (!moved) {
        if (to.x < from.x)
            tryStep(-1, 0);
        else if (from.x < to.x)
            tryStep(1, 0);
    }
    // The cursor is placed even when no step was possible.
    PlaceTurnCursorOn(combatant);
}
