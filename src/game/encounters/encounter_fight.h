// SPDX-License-Identifier: MIT
#pragma once

#include <vector>

#include "runtime/audio/audio_clip.h"
#include "runtime/render/sprite.h"

class CombatEncounter;
namespace rt {
class SceneObject;
}

// What the encounters that lead into a fight share: their buttons and figures, and setting the
// battle up and opening the combat screen.
namespace encounter_fight {

// At least one monster would stand on the battlefield.
bool HasEnemies(const CombatEncounter* encounter);
inline constexpr int kFightButton = 4;

// Button 4 "Fight", and button 6 "Exit" when the party may walk away.
void Buttons(bool canLeave);
// The first three pictures as figures 1 to 3; empty entries leave their figure empty.
void Figures(const std::vector<rt::SpriteRef>& pictures);
// Sets the battle up, to be fought to `music` (none: the combat screen's own tune); false, with the
// reason in the log, when there is no combat screen or the fight has no monster (an empty battle would
// never end).
bool Setup(CombatEncounter* encounter, const rt::SceneObject& from, const rt::AudioClipPtr& music = nullptr);
// Opens the combat screen over the current view.
void Open();

}  // namespace encounter_fight
