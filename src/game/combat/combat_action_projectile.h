// SPDX-License-Identifier: MIT
#pragma once

#include "game/combat/combat_action.h"
#include "runtime/core/math.h"
#include "runtime/render/sprite.h"

namespace rt {
class SceneObject;
}

// An arrow, bolt or stone flying in a straight line between two squares, on the pixel grid.
class CombatActionProjectile : public CombatAction {
public:
    rt::Vec3 actualPosition;
    rt::Vec3 startPosition;
    rt::Vec3 endPosition;
    float speed = 0;  // kept as asked; the flight follows the fast-combat option instead
    bool start = false;

    // Dresses the combat view's projectile in the picture and keeps it hidden until the step starts.
    CombatActionProjectile(const rt::SpriteRef& projectileSprite, rt::Vec3 startPosition,
                           rt::Vec3 endPosition, float speed);

    void StartAction(CombatActionObject* actionObject) override;
    void Tick(float deltaSeconds) override;

    // Art is 16 pixels a unit: x and y go to the nearest pixel, halves to even; z stays.
    static rt::Vec3 SnapToPixels(rt::Vec3 position);

private:
    static rt::SceneObject* Projectile();
};
