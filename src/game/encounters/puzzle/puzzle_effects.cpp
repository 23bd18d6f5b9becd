// SPDX-License-Identifier: MIT
#include "game/encounters/puzzle/puzzle_effects.h"

#include "game/managers/game_manager.h"
#include "game/rules/character.h"
#include "game/views/victory_view.h"
#include "game/world/party.h"
#include "runtime/scene/component.h"
#include "runtime/scene/scene_object.h"

namespace puzzle_effects {

// Shows timed effects on the map, wounds the party and opens the defeat screen. The functions keep
// no state of their own; they work on the shared party and views, and do nothing when one they
// need is absent.
void FlashAt(rt::Component& owner, rt::SceneObject* effect, const rt::Vec3& at, float seconds) {
    if (!effect) return;
    effect->SetWorldPosition(at);
    effect->SetActive(true);
    // The routine keeps a plain pointer, so the effect has to outlive the delay.
    owner.StartRoutine(seconds, [effect] { effect->SetActive(false); });
}

void FlashOnParty(rt::Component& owner, rt::SceneObject* effect, float seconds) {
    if (Party::instance) FlashAt(owner, effect, Party::instance->Object().WorldPosition(), seconds);
}

void WoundParty(int damage) {
    if (!Party::instance) return;
    for (Character* member : Party::instance->Members()) member->Wound(damage);
}

void ShowDefeat() {
    if (!VictoryView::instance || !GameManager::view) return;
    // Set up first, so that the view is ready when it is pushed.
    VictoryView::instance->Setup(false, 0, nullptr, nullptr, 0);
    GameManager::PushView(VictoryView::instance);
}

}  // namespace puzzle_effects
