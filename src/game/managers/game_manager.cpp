// SPDX-License-Identifier: MIT
#include "game/managers/game_manager.h"

#include "game/combat/combat_view.h"
#include "game/combat/strategy.h"
#include "game/console/quorvik_engine.h"
#include "game/persistence/save_manager.h"
#include "runtime/scene/scene.h"

// Keeps one current view in a static pointer and sends the engine's buttons to it. PushView hides
// the current view and starts the next with the old one as predecessor; PopView goes to whichever
// view EndView returns, so the way back is held by the views and not by a stack here. Created
// resets the options and installs the settings store, and Started then opens the title view and
// loads the settings.
IView* GameManager::view = nullptr;
bool GameManager::fastCombat = false;
bool GameManager::compareViewEnabled = true;
bool GameManager::autoSaveEnabled = false;
bool GameManager::autoCloseMapEnabled = true;
Strategy* GameManager::defaultStrategyStatic = nullptr;
Strategy* GameManager::betterStrategeyStatic = nullptr;
IView* GameManager::explorationView = nullptr;
IView* GameManager::titleViewStatic = nullptr;

void GameManager::Describe(rt::FieldSet<GameManager>& fields) {
    fields.Add("titleView", &GameManager::titleView)
        .Add("defaultStrategy", &GameManager::defaultStrategy)
        .Add("betterStrategey", &GameManager::betterStrategey);
}

// A fresh scene starts from the initial option values, whatever an earlier scene left behind.
void GameManager::Created() {
    view = nullptr;
    fastCombat = false;
    compareViewEnabled = true;
    autoSaveEnabled = false;
    autoCloseMapEnabled = true;
    titleViewStatic = dynamic_cast<IView*>(titleView);
    storedSettings = PreferencesSettingsStore(GetScene().Services().preferences);
    SettingsStore::current = &storedSettings;
}

GameManager::~GameManager() {
    // Clears the pointer only if it still refers to this object's store, so a store installed
    // since by another manager stays in place.
    if (SettingsStore::current == &storedSettings) SettingsStore::current = nullptr;
}

void GameManager::Started() {
    QuorvikEngine::instance->onButton.AddListener([](int n) { OnButton(n); });
    view = titleViewStatic;
    if (view) view->StartView(nullptr);
    // Both must be published before LoadSettings, which chooses between them.
    defaultStrategyStatic = defaultStrategy;
    betterStrategeyStatic = betterStrategey;
    // Also sets the combat strategy and the volumes, which start the music the first view asked for.
    SaveManager::LoadSettings();
}

void GameManager::OnButton(int buttonNumber) {
    if (view) view->OnButton(buttonNumber);
}

void GameManager::HandOverSelection(IView* from, IView* to) {
    auto* source = dynamic_cast<IViewSelectedCharacter*>(from);
    auto* target = dynamic_cast<IViewSelectedCharacter*>(to);
    if (source && target) target->SetSelectedCharacter(source->GetSelectedCharacter());
}

void GameManager::PushView(IView* viewToPush) {
    if (!viewToPush) return;
    if (view) view->SetActive(false);
    IView* previous = view;
    // Set before StartView, so a push made from there builds on the new view; the selection too is
    // handed over before the view starts.
    view = viewToPush;
    HandOverSelection(previous, view);
    view->StartView(previous);
}

// A screen with nowhere to go back to stays current rather than leaving no screen at all.
void GameManager::PopView() {
    IView* previous = view;
    IView* next = previous ? previous->EndView() : nullptr;
    if (!next) return;
    view = next;
    HandOverSelection(previous, view);
    // The earlier view is shown again, not restarted.
    view->SetActive(true);
}

void GameManager::ReturnToExploration() {
    if (!explorationView) return;
    // Makes the exploration view its own predecessor, in place of the screen being left, which
    // gets no EndView call here.
    view = explorationView;
    PushView(explorationView);
}

void GameManager::ExitToExploration(IView*& lastView) {
    // Redirects the menu's way back before PopView asks for it.
    if (explorationView) lastView = explorationView;
    PopView();
}

bool GameManager::betterAIPathfindingEnabled() {
    // Without the null check, two unset strategies would compare equal and count as enabled.
    return CombatView::defaultStragetgy != nullptr && CombatView::defaultStragetgy == betterStrategeyStatic;
}

void GameManager::betterAIPathfindingEnabled(bool enabled) {
    CombatView::defaultStragetgy = enabled ? betterStrategeyStatic : defaultStrategyStatic;
}
