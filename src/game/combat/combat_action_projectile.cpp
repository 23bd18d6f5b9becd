// SPDX-License-Identifier: MIT
#include "game/combat/combat_action_projectile.h"

#include <cmath>

#include "game/audio/audio_manager.h"
#include "game/combat/combat_view.h"
#include "game/managers/data_manager.h"
#include "runtime/render/sprite_renderer.h"
#include "runtime/scene/scene_object.h"

namespace {
constexpr float kPixelsPerUnit = 16;
// Less than a pixel's 0.0625 units, so arrival counts only once the snapped position falls on the
// end point itself, which therefore has to lie on the pixel grid.
constexpr float kArrivalDistance = 0.01f;

float Distance(const rt::Vec3& a, const rt::Vec3& b) {
    const rt::Vec3 d = b - a;
    return std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
}

// Lands exactly on the target once the step would reach it, so the flight always ends.
rt::Vec3 MoveTowards(const rt::Vec3& from, const rt::Vec3& to, float step) {
    const float remaining = Distance(from, to);
    // From 0 to 10 with a step of 4 the position goes to 4, then 8, then straight to 10. A
    // distance of 0 must not reach the division below.
    if (remaining <= step || remaining == 0) return to;
    const rt::Vec3 d = to - from;
    const float k = step / remaining;
    return {from.x + d.x * k, from.y + d.y * k, from.z + d.z * k};
}

// The default rounding mode rounds halves to even.
float SnapAxis(float v) { return std::nearbyint(v * kPixelsPerUnit) / kPixelsPerUnit; }
}  // namespace

CombatActionProjectile::CombatActionProjectile(const rt::SpriteRef& projectileSprite, rt::Vec3 startPosition,
                                               rt::Vec3 endPosition, float speed)
    : actualPosition(startPosition), startPosition(startPosition), endPosition(endPosition), speed(speed) {
    rt::SceneObject* projectile = Projectile();
    if (!projectile) return;
    projectile->SetActive(false);
    if (auto* renderer = projectile->GetComponent<rt::SpriteRenderer>()) renderer->sprite = projectileSprite;
}

rt::SceneObject* CombatActionProjectile::Projectile() {
    return CombatView::instance ? CombatView::instance->projectileObject : nullptr;
}

// 2.53 is 40.48 pixels, rounds to 40 and comes back as 2.5; 2.53125 is exactly 40.5 pixels and
// also goes to the even 40.
rt::Vec3 CombatActionProjectile::SnapToPixels(rt::Vec3 position) {
    return {SnapAxis(position.x), SnapAxis(position.y), position.z};
}

void CombatActionProjectile::StartAction(CombatActionObject* actionObject) {
    CombatAction::StartAction(actionObject);
    AudioManager::PlaySound(AudioManager::soundProjectile);
    // Set even when there is no projectile object, so the unseen flight still takes its time and
    // ends.
    start = true;
    if (rt::SceneObject* projectile = Projectile()) {
        projectile->SetWorldPosition(startPosition);
        projectile->SetActive(true);
    }
}

void CombatActionProjectile::Tick(float deltaSeconds) {
    if (!start) return;
    // The exact position is carried from frame to frame and only a copy is snapped. Snapping it in
    // place would lose small steps: 0.02 units is 0.32 pixels, which rounds back to 0.
    actualPosition = MoveTowards(actualPosition, endPosition, DataManager::projectileSpeed() * deltaSeconds);
    rt::Vec3 shown = SnapToPixels(actualPosition);
    rt::SceneObject* projectile = Projectile();
    if (projectile) {
        projectile->SetWorldPosition(shown);
        shown = projectile->WorldPosition();
    }
    if (Distance(shown, endPosition) >= kArrivalDistance) return;
    if (projectile) projectile->SetActive(false);
    EndAction();
}
