// SPDX-License-Identifier: MIT
#pragma once

#include "game/managers/game_manager.h"
#include "game/views/view_interfaces.h"
#include "runtime/scene/component.h"
#include "runtime/scene/scene_object.h"

// What every encounter shares as a view on the chain: it remembers the view it was opened from, closes
// back to it, and redraws from scratch whenever it is current again (after an alert or a sub-screen).
// `Interface` is the encounter role it plays (IEncounter, or IEncounterSerializable for saved ones).
template <class Interface>
class EncounterView : public rt::Component, public Interface {
public:
    IView* lastView = nullptr;

    void StartView(IView* lastview) override {
        lastView = lastview;
        Show();
    }
    IView* EndView() override { return lastView; }
    void SetActive(bool act) override {
        if (act) StartView(lastView);
    }

protected:
    // Draws the encounter's screen and sets its buttons.
    virtual void Show() = 0;

    static void Close() { GameManager::PopView(); }
    // Leaves the map; for encounters kept by visibility this is also their state.
    void Hide() { Object().SetActive(false); }
};
