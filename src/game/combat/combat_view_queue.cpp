// SPDX-License-Identifier: MIT
// The action queue of the combat view: every step of a fight after a decision waits here in order.
#include <algorithm>
#include <stdexcept>
#include <utility>

#include "game/combat/combat_action.h"
#include "game/combat/combat_view.h"
#include "runtime/core/errors.h"
#include "runtime/scene/scene.h"
#include "runtime/scene/scene_object.h"

namespace {
bool AnyRunning() {
    const auto& queue = CombatView::actionQueue;
    return std::any_of(queue.begin(), queue.end(),
                       [](const CombatActionObject* c) { return c && c->running; });
}

// A carrier whose object, or an ancestor, is going away after this frame must not start.
bool IsDestroyed(const CombatActionObject& carrier) {
    for (const rt::SceneObject* o = &carrier.Object(); o; o = o->Parent())
        if (o->IsDestroyPending()) return true;
    return false;
}

CombatActionObject& MakeCarrier() {
    CombatView* view = CombatView::instance;
    if (!view) throw std::logic_error("combat actions need a combat view");
    if (!view->combatAction) throw rt::AuthoringError("The combat view has no action template");
    rt::SceneObject& copy = view->GetScene().Instantiate(*view->combatAction, view->Object());
    // The template may be kept hidden in the scene; a hidden carrier would never tick.
    copy.SetActive(true);
    auto* carrier = copy.GetComponent<CombatActionObject>();
    if (!carrier) throw rt::AuthoringError("The combat view's action template needs a CombatActionObject");
    return *carrier;
}
}  // namespace

void CombatView::AddAction(std::unique_ptr<CombatAction> action, bool asNext) {
    CombatActionObject& carrier = MakeCarrier();
    carrier.action = std::move(action);
    if (asNext) {
        const auto at = actionQueue.begin() + (AnyRunning() ? 1 : 0);
        actionQueue.insert(at, &carrier);
    } else {
        actionQueue.push_back(&carrier);
    }
    StartAction();
}

void CombatView::StartAction() {
    const auto empty = std::find(actionQueue.begin(), actionQueue.end(), nullptr);
    if (empty != actionQueue.end()) actionQueue.erase(empty);
    if (AnyRunning() || actionQueue.empty()) return;
    CombatActionObject* head = actionQueue.front();
    if (head && !IsDestroyed(*head)) head->StartAction();
}

void CombatView::RemoveAction(CombatActionObject* endedAction) {
    const auto found = std::find(actionQueue.begin(), actionQueue.end(), endedAction);
    if (found != actionQueue.end()) actionQueue.erase(found);
    if (endedAction) endedAction->GetScene().Destroy(endedAction->Object());
    StartAction();
}
