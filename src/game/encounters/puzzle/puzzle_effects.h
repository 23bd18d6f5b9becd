// SPDX-License-Identifier: MIT
#pragma once

#include "runtime/core/math.h"

namespace rt {
class Component;
class SceneObject;
}  // namespace rt

// What the traps and gates of the puzzles show and do to the party.
namespace puzzle_effects {

// Shows a shared effect (the hit flash, the magic sparkle) at a place for a moment; the owner's timed
// routine hides it again.
void FlashAt(rt::Component& owner, rt::SceneObject* effect, const rt::Vec3& at, float seconds);
// The same, on the party.
void FlashOnParty(rt::Component& owner, rt::SceneObject* effect, float seconds);
// Every member takes the damage; the fallen stay fallen.
void WoundParty(int damage);
// The screen of a lost battle, with nothing won; it returns to exploration, which revives the party.
void ShowDefeat();

}  // namespace puzzle_effects
