// SPDX-License-Identifier: MIT
#pragma once

#include "game/persistence/settings_store.h"
#include "game/views/view_interfaces.h"
#include "runtime/scene/component.h"
#include "runtime/scene/field_set.h"

class Strategy;

// Holds the current view, switches views, and keeps the game-wide option flags.
class GameManager : public rt::Component {
public:
    rt::Component* titleView = nullptr;  // a component implementing IView
    Strategy* defaultStrategy = nullptr;
    Strategy* betterStrategey = nullptr;

    static IView* view;
    static bool fastCombat;
    static bool compareViewEnabled;
    static bool autoSaveEnabled;
    static bool autoCloseMapEnabled;
    static Strategy* defaultStrategyStatic;
    static Strategy* betterStrategeyStatic;
    // The title view as a view, copied from titleView; none when the scene has no title view.
    static IView* titleViewStatic;

    ~GameManager() override;
    void Created() override;
    void Started() override;

    static IView* GetView() { return view; }
    static void PushView(IView* viewToPush);
    static void PopView();
    static void ReturnToExploration();
    // A menu's Exit: it closes and hands control straight back to the map, whatever menus lie below.
    static void ExitToExploration(IView*& lastView);
    static void OnButton(int buttonNumber);

    static bool betterAIPathfindingEnabled();
    static void betterAIPathfindingEnabled(bool enabled);

    // Where the exploration view is found once it exists; set by that view when it is created.
    static IView* explorationView;

    static void Describe(rt::FieldSet<GameManager>& fields);

private:
    static void HandOverSelection(IView* from, IView* to);

    // The scene's stored preferences, where the settings live while this scene runs.
    PreferencesSettingsStore storedSettings;
};
