// SPDX-License-Identifier: MIT
#pragma once

#include "game/combat/combat_action.h"
#include "runtime/core/math.h"
#include "runtime/render/sprite.h"

class Spell;

// The area icon flashed in front of everything over a spell's target square for a moment.
class CombatActionAreaEffect : public CombatAction {
public:
    rt::Vec3 targetPosition;
    rt::SpriteRef areasprite;
    bool start = false;
    float waitTime = 999;

    CombatActionAreaEffect(const Spell& spell, rt::Vec3 targetPosition);
    CombatActionAreaEffect(rt::SpriteRef sprite, rt::Vec3 targetPosition);

    // Without a picture there is nothing to show, and the step ends at once.
    void StartAction(CombatActionObject* actionObject) override;
    void Tick(float deltaSeconds) override;
};
