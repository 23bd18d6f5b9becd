// SPDX-License-Identifier: MIT
#pragma once

#include "game/combat/combat_action.h"
#include "runtime/core/math.h"

namespace rt {
class SceneObject;
}

// The steps that settle an attack or a spell. Each ends like a wait: once its pause is over the icons
// go, and the combat view looks whether one side is gone before the next step starts.
class CombatActionResult : public CombatAction {
public:
    float waitTime = 999;
    bool start = false;

    void Tick(float deltaSeconds) override;

    // Puts one of the shared icons over a square and shows it; a scene without that icon shows nothing.
    static void ShowIcon(rt::SceneObject* icon, rt::Vec3 position);

protected:
    // Starts the pause that lets the player read the result.
    void Pause();
};
