// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/encounters/encounter_interfaces.h"
#include "game/ui/text_with_shadow.h"
#include "game/views/view_interfaces.h"
#include "runtime/core/math.h"
#include "runtime/scene/component.h"
#include "runtime/scene/field_set.h"

class Map;
class MapManager;

// The root screen of a running game: the party walks the world with the keypad, the overview map
// opens and closes, and the encounter the party stands on is offered or opened. Every other screen
// of the game comes back here.
class ExplorationView : public rt::Component,
                        public IView,
                        public IViewWithAlert,
                        public IViewSelectedCharacter {
public:
    inline static ExplorationView* instance = nullptr;
    inline static IEncounter* encounter = nullptr;
    inline static bool autosave = false;
    inline static bool mapEnabled = false;

    MapManager* mapManager = nullptr;
    std::vector<IArea*> areas;
    rt::SceneObject* StartingPosition = nullptr;
    Map* StartingMap = nullptr;
    bool newGame = false;
    bool save = false;
    rt::SceneObject* bottomBanner = nullptr;
    TextWithShadow* bottomBannerText = nullptr;
    bool suppressedEncounterTrigger = false;
    std::string saveFailure;  // why the last save failed, until the player has been told

    void Created() override;

    void StartView(IView* lastview) override;
    IView* EndView() override { return this; }
    void SetActive(bool act) override;
    void OnButton(int buttonNumber) override;
    void SetResponse(bool response) override;
    void SetSelectedCharacter(int) override {}
    int GetSelectedCharacter() override { return 0; }

    static void Autosave() { autosave = true; }
    void SetBannerText(const std::optional<std::string>& text);
    void SetUpNewGame();
    void SetButtons();

    static void Describe(rt::FieldSet<ExplorationView>& fields);

private:
    bool IsCurrent() const;
    void AskToSave();
    // Saves into the current slot; a failure is kept for TellSaveFailure.
    void SaveGame();
    void TellSaveFailure();
    void MoveParty(rt::Vec2 vector);
    void ToggleMap();
    void OnEncounterEnter(IEncounter* encounterToSet);
    void OnEncounterExit(IEncounter* encounterToRemove);
    void OnAreaEnter(IArea* areaToSet);
    void OnAreaExit(IArea* areaToRemove);
};
