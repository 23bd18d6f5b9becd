// SPDX-License-Identifier: MIT
#include "game/combat/combat_action_result.h"

#include "game/combat/combat_view.h"
#include "game/managers/data_manager.h"
#include "runtime/scene/scene_object.h"

// Nothing counts down until Pause() has set the wait time and raised start; the view's resolution
// then runs before EndAction, so the fight is settled before control leaves this step.
void CombatActionResult::Tick(float deltaSeconds) {
    if (!start) return;
    waitTime -= deltaSeconds;
    if (waitTime > 0) return;
    DataManager::HideIcons();
    CombatView::CombatResolution();
    EndAction();
}

void CombatActionResult::ShowIcon(rt::SceneObject* icon, rt::Vec3 position) {
    if (!icon) return;
    icon->SetWorldPosition(position);
    icon->SetActive(true);
}

void CombatActionResult::Pause() {
    waitTime = DataManager::hitAnimationWaitTime();
    start = true;
}
