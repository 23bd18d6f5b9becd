// SPDX-License-Identifier: MIT
#include "game/combat/creature_stages.h"

#include "game/audio/audio_manager.h"
#include "game/combat/combat_view.h"
#include "game/combat/creature_fields.h"
#include "runtime/core/errors.h"
#include "runtime/core/random.h"
#include "runtime/scene/scene_object.h"

void CreatureStages::Describe(rt::FieldSet<CreatureStages>& fields) {
    Creature::Describe(fields);
    fields.Add("secondStage", &CreatureStages::secondStage)
        .Add("chanceOfSecondStageAtDeath", &CreatureStages::chanceOfSecondStageAtDeath, {0, 100})
        .Add("chanceOfSecondStageAtEndOfTurn", &CreatureStages::chanceOfSecondStageAtEndOfTurn, {0, 100});
}

void CreatureStages::Started() {
    if (!secondStage) throw rt::AuthoringError("No second stage for creature " + Object().Name());
}

// Only the blow that kills it brings the second stage forth: a dead creature takes no more wounds.
int CreatureStages::Wound(int damage) {
    const bool wasAlive = !isDead();
    const int dealt = Creature::Wound(damage);
    if (!wasAlive || !isDead()) return dealt;
    if (chanceOfSecondStageAtDeath >= rt::Random::Range(1, 101)) BringForthSecondStage();
    return dealt;
}

void CreatureStages::EndTurn() {
    if (!isDead() && chanceOfSecondStageAtEndOfTurn >= rt::Random::Range(1, 101)) {
        hpActual = 0;
        BringForthSecondStage();
    }
    Creature::EndTurn();
}

void CreatureStages::BringForthSecondStage() {
    if (!secondStage || !CombatView::instance) return;
    secondStage->monster = monster;
    AudioManager::PlaySound(AudioManager::soundSummon);
    CombatView::instance->AddCombatant(secondStage, position(), bonus);
}
