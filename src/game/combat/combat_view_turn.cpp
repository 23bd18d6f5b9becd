// SPDX-License-Identifier: MIT
// The turn cycle: a turn is started, played step by step and ended through the action queue, so
// that every pause and animation of one combatant plays out before the next one acts.
#include <algorithm>
#include <memory>

#include "game/audio/audio_manager.h"
#include "game/combat/combat_action_turn.h"
#include "game/combat/combat_action_wait.h"
#include "game/combat/combat_encounter.h"
#include "game/combat/combat_view.h"
#include "game/combat/strategy.h"
#include "game/console/quorvik_engine.h"
#include "game/managers/data_manager.h"
#include "game/rules/combatant.h"
#include "game/ui/cursor.h"
#include "runtime/scene/scene_object.h"

namespace {
bool HasEffect(const Combatant& combatant, SpellEffect effect) {
    const std::vector<SpellEffect> effects = combatant.GetEffects();
    return std::find(effects.begin(), effects.end(), effect) != effects.end();
}

bool AnyoneAlive() {
    return std::any_of(CombatView::combatants.begin(), CombatView::combatants.end(),
                       [](const Combatant* c) { return c && !c->isDead(); });
}

// Passes the turn on to whoever comes next. With nobody left standing the chain of skips would
// never reach a living combatant, so the fight simply stops there.
void QueueNextTurn() {
    if (!AnyoneAlive()) return;
    CombatView::AddAction(std::make_unique<CombatActionNextCombatant>(), false);
    CombatView::AddAction(std::make_unique<CombatActionStartCombatant>(), false);
}

void QueueWait(float seconds) {
    CombatView::AddAction(std::make_unique<CombatActionWait>(seconds, true), false);
}

void PlaceTurnCursor(const Combatant& combatant) {
    if (DataManager::cursor) DataManager::cursor->position(combatant.position());
}

// Poison never kills: it stops one hit point short of it.
void ApplyPoison(CombatView& view, Combatant& combatant) {
    AudioManager::PlaySound(AudioManager::soundPoison);
    DataManager::HideIcons();
    if (DataManager::iconPoison) {
        DataManager::iconPoison->SetWorldPosition(combatant.position());
        DataManager::iconPoison->SetActive(true);
    }
    const int damage = std::min(combatant.GetEffect(SpellEffect::Poisoned), combatant.hpActual - 1);
    if (damage > 0) combatant.Wound(damage);
    view.SetCombatText(&combatant);
}
}  // namespace

void CombatView::StartView(IView* lastview) {
    AudioManager::PlayMusic(fightMusic ? fightMusic : music);
    DataManager::SetIconAreaSprite(nullptr, false);
    if (projectileObject) projectileObject->SetActive(false);
    lastView = lastview;
    QuorvikEngine::CenterCameraAt(Object().WorldPosition());
    DataManager::HideIcons();
    if (combatEncounter) combatEncounter->won = combatEncounter->lost = false;
    selectedCombatantID = 0;
    StartCombatant();
}

void CombatView::StartCombatant() {
    combatState = CombatState::StartCombatant;
    Combatant* combatant = selectedCombatant();
    if (!combatant) return;
    if (combatant->isDead()) return QueueNextTurn();
    SetCombatText(combatant);
    attacks = combatant->Attacks();
    moves = HasEffect(*combatant, SpellEffect::Rooted) ? 0 : combatant->Moves();
    halfAttack = false;
    if (HasEffect(*combatant, SpellEffect::Paralyzed)) {
        PlaceTurnCursor(*combatant);
        if (DataManager::cursor) DataManager::cursor->SetActive(true);
        if (DataManager::iconArea) DataManager::iconArea->SetActive(false);
        return EndCombatant();
    }
    UpdateView();
    if (!combatant->isPlayer()) QueueWait(WAIT_ENEMYSTARTTURN());
    AddAction(std::make_unique<CombatActionDoTurn>(), false);
}

// One step of a turn; the party waits for the keypad, a monster asks the AI.
void CombatView::DoTurn() {
    selectedSpell = nullptr;
    selectedItem = nullptr;
    Combatant* combatant = selectedCombatant();
    if (!combatant) return;
    if (combatant->isDead()) return QueueNextTurn();  // it fell during its own turn
    combatState = CombatState::Turn;
    if (moves > 0 || attacks > 0) {
        UpdateView();
        if (combatant->isPlayer() && !partyPlayedByAI) return;
        if (defaultStragetgy && defaultStragetgy->DoTurn(combatant)) return;
    }
    EndCombatant();
}

void CombatView::EndCombatant() {
    combatState = CombatState::EndCombatant;
    QuorvikEngine::SetButtons(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                              nullptr);
    Combatant* combatant = selectedCombatant();
    if (!combatant) return;
    PlaceTurnCursor(*combatant);
    float pause = 0;
    if (combatant->GetEffect(SpellEffect::Poisoned) > 0) {
        ApplyPoison(*this, *combatant);
        pause = WAIT_POISON();
    } else if (HasEffect(*combatant, SpellEffect::Paralyzed)) {
        pause = WAIT_PARALYZED();
    } else if (!combatant->isPlayer()) {
        pause = WAIT_ENEMYENDTURN();
    }
    combatant->EndTurn();
    CombatResolution();
    if (combatEncounter && (combatEncounter->won || combatEncounter->lost)) return;
    if (pause > 0) QueueWait(pause);
    QueueNextTurn();
}
