// SPDX-License-Identifier: MIT
#include "game/views/exploration_view.h"

#include "game/console/quorvik_engine.h"
#include "game/managers/character_manager.h"
#include "game/managers/game_manager.h"
#include "game/managers/text_container.h"
#include "game/persistence/save_manager.h"
#include "game/views/alert_view.h"
#include "game/views/menu_view.h"
#include "game/views/party_view.h"
#include "game/world/map.h"
#include "game/world/map_manager.h"
#include "game/world/party.h"
#include "runtime/scene/scene_object.h"

namespace {
// Runs the walk through the world and hands control to the other screens. StartView subscribes to
// the party's encounter and area events and places the party for a new game, then calls SetActive,
// which also runs on each return from another view and does the pending work: respawn, a held-back
// encounter, an autosave, a failed save to report. Button presses go through OnButton, and the
// party's events update encounter and areas, which SetButtons and MoveParty read. An event that
// arrives while another view is current is recorded and acted on when this one is active again.
const rt::Vec2 kUp{0, 1}, kLeft{-1, 0}, kRight{1, 0}, kDown{0, -1};
const char* const kSaveQuestion = "Do you want to save the game?";
const char* const kSaveOverwrites = " It will overwrite your current saved state.";
const char* const kSaveFailed = "The game could not be saved: ";

// A direction button is offered only where the party can go.
ButtonLabel DirectionLabel(const Party* party, rt::Vec2 direction, const std::string& label) {
    // A missing party yields an empty label as well, so all four directions go dark without one.
    return party && party->CanMove(direction) ? ButtonLabel(label) : ButtonLabel(nullptr);
}
}  // namespace

void ExplorationView::Describe(rt::FieldSet<ExplorationView>& fields) {
    using E = ExplorationView;
    fields.Add("mapManager", &E::mapManager)
        .Add("StartingPosition", &E::StartingPosition)
        .Add("StartingMap", &E::StartingMap)
        .Add("newGame", &E::newGame)
        .Add("bottomBanner", &E::bottomBanner)
        .Add("bottomBannerText", &E::bottomBannerText);
}

void ExplorationView::Created() {
    instance = this;
    // These members are static and outlive a single component, so values left from an earlier
    // instance are cleared here.
    encounter = nullptr;
    autosave = false;
    mapEnabled = false;
    GameManager::explorationView = this;
    SetBannerText(std::nullopt);
}

bool ExplorationView::IsCurrent() const { return GameManager::view == this; }

void ExplorationView::SetBannerText(const std::optional<std::string>& text) {
    // No text and an empty text both hide the banner.
    const bool show = text && !text->empty();
    // The text is replaced only when the banner will show; hiding it leaves the old text in place.
    if (show && bottomBannerText) bottomBannerText->SetText(*text);
    if (bottomBanner) bottomBanner->SetActive(show);
}

void ExplorationView::SetUpNewGame() {
    mapEnabled = false;
    MapManager::DrawMap(false);
    MapManager::Reset();
    // The party is not placed here: the flag stays set until the next StartView moves it to the
    // starting map and position.
    newGame = true;
    if (Party::instance) Party::instance->Reset();
    SaveManager::Reset();
    CharacterManager::ResetCharacters();
    areas.clear();
}

void ExplorationView::StartView(IView*) {
    encounter = nullptr;
    if (Party* party = Party::instance) {
        // The old listeners go first; otherwise starting the view a second time would deliver each
        // event twice.
        party->onEncounterEnter.RemoveAllListeners();
        party->onEncounterExit.RemoveAllListeners();
        party->onAreaEnter.RemoveAllListeners();
        party->onAreaExit.RemoveAllListeners();
        party->onEncounterEnter.AddListener([this](IEncounter* e) { OnEncounterEnter(e); });
        party->onEncounterExit.AddListener([this](IEncounter* e) { OnEncounterExit(e); });
        party->onAreaEnter.AddListener([this](IArea* a) { OnAreaEnter(a); });
        party->onAreaExit.AddListener([this](IArea* a) { OnAreaExit(a); });
    }
    areas.clear();
    if (Party::instance) Party::instance->ResetSprite();
    if (newGame) {
        MapManager::SetMap(StartingMap);
        // The map is set before the party is moved onto it, and clearing newGame afterwards keeps
        // a later StartView from sending the party back to the start.
        if (Party::instance && StartingPosition) Party::instance->Portal(StartingPosition->WorldPosition());
        newGame = false;
    }
    SetActive(true);
}

void ExplorationView::SetActive(bool act) {
    if (!act) return;
    Party* party = Party::instance;
    // Death is handled before a held-back encounter, so a party that has just respawned is not
    // thrown into it.
    if (party && party->IsDead()) {
        party->Respawn(true);
    } else if (suppressedEncounterTrigger && encounter && encounter->IsImmediate()) {
        // Cleared before the push, so that coming back from the encounter does not open it again.
        suppressedEncounterTrigger = false;
        GameManager::PushView(encounter);
        // Leaving here skips the autosave below; its request stays set and is taken up by a later
        // activation.
        return;
    }
    // An encounter that is not immediate needs no push, since SetButtons offers it on its own
    // button.
    suppressedEncounterTrigger = false;
    SetButtons();
    if (party) {
        QuorvikEngine::CenterCameraAt(party->Object().WorldPosition());
        party->Board();
        party->ResetSprite();
    }
    MapManager::DrawMap(mapEnabled);
    MapManager::StartMusic();
    // The request is dropped either way, so that switching the option on later never saves a stale one.
    const bool autosaveDue = autosave && GameManager::autoSaveEnabled;
    autosave = false;
    if (autosaveDue) SaveGame();
    // This comes last because it may push an alert, and because the autosave just above may have
    // produced the failure it tells.
    TellSaveFailure();
}

void ExplorationView::SaveGame() {
    // Success leaves saveFailure as it is; the reason is copied now, along with a fixed opening,
    // for the alert shown later.
    if (!SaveManager::Save()) saveFailure = kSaveFailed + SaveManager::lastSaveError;
}

// The alert that asked is still closing when the answer comes, so a failed save is told once this
// view is current again.
void ExplorationView::TellSaveFailure() {
    // Without an alert view the message is kept for a later activation.
    if (saveFailure.empty() || !AlertView::instance) return;
    AlertView::instance->Setup(true, saveFailure, nullptr, nullptr, nullptr, {}, false,
                               TextContainer::ButtonOK);
    // Cleared before the push, so the activation that follows the closed alert does not tell the
    // same failure again.
    saveFailure.clear();
    GameManager::PushView(AlertView::instance);
}

void ExplorationView::AskToSave() {
    if (!AlertView::instance) return;
    // Marks the next answer as one to the save question; SetResponse saves only while this is set.
    save = true;
    std::string question = kSaveQuestion;
    if (SaveManager::SaveStateExists()) question += kSaveOverwrites;
    AlertView::instance->Setup(true, question, TextContainer::ButtonYes, TextContainer::ButtonNo, nullptr, {},
                               false, nullptr);
    GameManager::PushView(AlertView::instance);
}

// The party and options buttons stay dark in a scene without those menus.
void ExplorationView::SetButtons() {
    const Party* party = Party::instance;
    ButtonLabel encounterLabel = nullptr;
    // An immediate encounter gets no button, as it opens by itself. One without a button text
    // leaves the label empty.
    if (encounter && !encounter->IsImmediate())
        if (auto text = encounter->ExplorationButtonText()) encounterLabel = *text;
    ButtonLabel mapLabel = nullptr;
    if (MapManager::isMapAllowed())
        mapLabel = mapEnabled ? TextContainer::ButtonNoMap : TextContainer::ButtonMap;
    const ButtonLabel partyLabel = PartyView::instance ? ButtonLabel(TextContainer::ButtonParty) : nullptr;
    const ButtonLabel optionsLabel = MenuView::instance ? ButtonLabel(TextContainer::ButtonOptions) : nullptr;
    // The labels are passed in the order of the button numbers that OnButton handles, so the two
    // lists have to change together.
    QuorvikEngine::SetButtons(partyLabel, DirectionLabel(party, kUp, TextContainer::ButtonUp),
                              TextContainer::ButtonSave,
                              DirectionLabel(party, kLeft, TextContainer::ButtonLeft), encounterLabel,
                              DirectionLabel(party, kRight, TextContainer::ButtonRight), optionsLabel,
                              DirectionLabel(party, kDown, TextContainer::ButtonDown), mapLabel);
}

void ExplorationView::OnButton(int buttonNumber) {
    switch (buttonNumber) {
        case 0:
            if (PartyView::instance) GameManager::PushView(PartyView::instance);
            break;
        case 1:
            MoveParty(kUp);
            break;
        case 2:
            AskToSave();
            break;
        case 3:
            MoveParty(kLeft);
            break;
        case 4:
            if (encounter) GameManager::PushView(encounter);
            break;
        case 5:
            MoveParty(kRight);
            break;
        case 6:
            if (MenuView::instance) GameManager::PushView(MenuView::instance);
            break;
        case 7:
            MoveParty(kDown);
            break;
        case 8:
            ToggleMap();
            break;
        default:
            break;
    }
}

void ExplorationView::SetResponse(bool response) {
    if (save && response) SaveGame();
    // Reset on a no as well, so that an answer to some later alert cannot start a save.
    save = false;
}

void ExplorationView::ToggleMap() {
    mapEnabled = !mapEnabled;
    MapManager::DrawMap(mapEnabled);
    SetButtons();
}

// Trigger contacts come after the move, so an area just entered hears OnEnter, not OnMove.
void ExplorationView::MoveParty(rt::Vec2 vector) {
    Party* party = Party::instance;
    if (!party) return;
    party->Move(vector);
    // If another view is current, the camera and the buttons belong to it and are left alone.
    if (IsCurrent()) {
        QuorvikEngine::CenterCameraAt(party->Object().WorldPosition());
        SetButtons();
    }
    // The loop runs over a copy, because OnAreaExit erases from areas and would invalidate the
    // iterators.
    const std::vector<IArea*> inside = areas;  // an area may end the party's walk while it is told
    for (IArea* area : inside) area->OnMove();
}

void ExplorationView::OnEncounterEnter(IEncounter* encounterToSet) {
    encounter = encounterToSet;
    // While another view is on top the encounter is only remembered; SetActive opens it on return
    // if it is immediate.
    if (!IsCurrent()) {
        suppressedEncounterTrigger = true;
        return;
    }
    if (encounter->IsImmediate())
        GameManager::PushView(encounter);
    else
        SetButtons();
}

void ExplorationView::OnEncounterExit(IEncounter* encounterToRemove) {
    // When the party has already entered another encounter, the late exit of the old one must not
    // clear it: after entering B, an exit from A leaves B set.
    if (encounterToRemove == encounter) encounter = nullptr;
    if (IsCurrent()) SetButtons();
    // The encounter has been left, so nothing remains to be opened on return.
    suppressedEncounterTrigger = false;
    SetBannerText(std::nullopt);
}

void ExplorationView::OnAreaEnter(IArea* areaToSet) {
    if (!areaToSet) return;
    // The area hears OnEnter before it joins the list that MoveParty tells about moves.
    areaToSet->OnEnter();
    areas.push_back(areaToSet);
}

void ExplorationView::OnAreaExit(IArea* areaToRemove) {
    if (!areaToRemove) return;
    areaToRemove->OnExit();
    // Erases by pointer value, and does nothing if the area is not listed.
    std::erase(areas, areaToRemove);
}
