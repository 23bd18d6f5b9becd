// SPDX-License-Identifier: MIT
#include "game/combat/combat_action_area_effect.h"

#include <utility>

#include "game/managers/data_manager.h"
#include "game/rules/spells/spell.h"
#include "runtime/scene/scene_object.h"

// Shows one icon, shared through DataManager, over the target position and ends the step when its
// time is up. StartAction sets the picture, places the icon and starts the countdown; Tick runs it
// down, then clears and hides the icon before ending the step.
CombatActionAreaEffect::CombatActionAreaEffect(const Spell& spell, rt::Vec3 targetPosition)
    : CombatActionAreaEffect(spell.sprite, targetPosition) {}

CombatActionAreaEffect::CombatActionAreaEffect(rt::SpriteRef sprite, rt::Vec3 targetPosition)
    : targetPosition(targetPosition), areasprite(std::move(sprite)) {}

void CombatActionAreaEffect::StartAction(CombatActionObject* actionObject) {
    CombatAction::StartAction(actionObject);
    if (!areasprite) {
        // The base call above has already stored the carrier, which EndAction needs.
        EndAction();
        return;
    }
    waitTime = DataManager::hitAreaWaitTime();
    DataManager::SetIconAreaSprite(areasprite, true);
    if (rt::SceneObject* icon = DataManager::iconArea) {
        icon->SetWorldPosition(targetPosition);
        icon->SetActive(true);
    }
    start = true;
}

void CombatActionAreaEffect::Tick(float deltaSeconds) {
    // Holds the countdown until StartAction has set the real waiting time.
    if (!start) return;
    waitTime -= deltaSeconds;
    if (waitTime > 0) return;
    DataManager::SetIconAreaSprite(nullptr, false);
    if (DataManager::iconArea) DataManager::iconArea->SetActive(false);
    EndAction();
}
