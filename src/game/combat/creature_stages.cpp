// SPDX-License-Identifier: MIT
#include "game/combat/creature_stages.h"

#include "game/audio/audio_manager.h"
#include "game/combat/combat_view.h"
#include "game/combat/creature_fields.h"
#include "runtime/core/errors.h"
#include "runtime/scene/scene_object.h"

// Lets a creature bring a second one into the battle, either when a wound kills it or by chance as
// its turn ends. Wound and EndTurn roll separate percentages and share BringForthSecondStage,
// which hands the template to the combat view.
void CreatureStages::Describe(rt::FieldSet<CreatureStages>& fields) {
    Creature::Describe(fields);
    fields.Add("secondStage", &CreatureStages::secondStage)
        .Add("chanceOfSecondStageAtDeath", &CreatureStages::chanceOfSecondStageAtDeath, {0, 100})
        .Add("chanceOfSecondStageAtEndOfTurn", &CreatureStages::chanceOfSecondStageAtEndOfTurn, {0, 100});
}

void CreatureStages::Started() {
    if (!secondStage) throw rt::AuthoringError("No second stage for creature " + Object().Name());
}

int CreatureStages::Wound(int damage) {
    int dealt = 0;
    if (WoundKills(damage, dealt) && PercentChance(chanceOfSecondStageAtDeath)) BringForthSecondStage();
    return dealt;
}

void CreatureStages::EndTurn() {
    if (!isDead() && PercentChance(chanceOfSecondStageAtEndOfTurn)) {
        hpActual = 0;
        BringForthSecondStage();
    }
    // Runs in every case, even when the creature was already dead or has just given way to its
    // second stage.
    Creature::EndTurn();
}

void CreatureStages::BringForthSecondStage() {
    if (!secondStage || !CombatView::instance) return;
    // The side is written to the template itself, before AddCombatant receives it.
    secondStage->monster = monster;
    AudioManager::PlaySound(AudioManager::soundSummon);
    CombatView::instance->AddCombatant(secondStage, position(), bonus);
}
