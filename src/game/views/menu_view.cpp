// SPDX-License-Identifier: MIT
#include "game/views/menu_view.h"

#include <algorithm>

#include "game/audio/audio_manager.h"
#include "game/console/quorvik_engine.h"
#include "game/managers/game_manager.h"
#include "game/managers/text_container.h"
#include "game/managers/view_window_manager.h"
#include "game/persistence/save_manager.h"
#include "game/rules/rounding.h"
#include "game/views/alert_view.h"
#include "game/views/wrap_index.h"

namespace {
constexpr int kMusicLine = 0, kSoundLine = 1, kExitLine = 7;
constexpr int kVolumeStep = 10;
const char* const kExitQuestion = "Exit game without saving?";

std::string OnOff(bool on) { return on ? "ON" : "OFF"; }
std::string Percent(int value) { return std::to_string(value) + "%"; }

// The option flag a line from 2 to 6 switches.
bool Flag(int line) {
    switch (line) {
        case 2:
            return GameManager::fastCombat;
        case 3:
            return GameManager::compareViewEnabled;
        case 4:
            return GameManager::autoCloseMapEnabled;
        case 5:
            return GameManager::autoSaveEnabled;
        default:
            return GameManager::betterAIPathfindingEnabled();
    }
}

void SetFlag(int line, bool on) {
    switch (line) {
        case 2:
            GameManager::fastCombat = on;
            break;
        case 3:
            GameManager::compareViewEnabled = on;
            break;
        case 4:
            GameManager::autoCloseMapEnabled = on;
            break;
        case 5:
            GameManager::autoSaveEnabled = on;
            break;
        default:
            GameManager::betterAIPathfindingEnabled(on);
            break;
    }
}
}  // namespace

void MenuView::Describe(rt::FieldSet<MenuView>& fields) {
    using M = MenuView;
    fields.Add("musicSprite", &M::musicSprite)
        .Add("soundSprite", &M::soundSprite)
        .Add("exitSprite", &M::exitSprite)
        .Add("fastCombatSprite", &M::fastCombatSprite)
        .Add("compareViewSprite", &M::compareViewSprite)
        .Add("pathfindingSprite", &M::pathfindingSprite)
        .Add("autosaveSprite", &M::autosaveSprite)
        .Add("mapSprite", &M::mapSprite);
}

void MenuView::Destroyed() {
    if (instance == this) instance = nullptr;
}

bool MenuView::FromTitle() const { return GameManager::titleViewStatic && lastView == GameManager::titleViewStatic; }

// The return to the title is offered only during a game, and only where there is a title to go to.
void MenuView::StartView(IView* lastview) {
    lastView = lastview;
    exitGame = false;
    selected = 0;
    canExit = GameManager::titleViewStatic && lastview != GameManager::titleViewStatic;
    musicVolume = RoundHalfEven(AudioManager::musicVolume() * 100);
    soundVolume = RoundHalfEven(AudioManager::soundVolume() * 100);
    Update();
}

void MenuView::SetActive(bool act) {
    if (!act) return;
    if (!exitGame) {
        Update();
        return;
    }
    SaveManager::SaveSettings();
    lastView = GameManager::titleViewStatic;
    if (auto* title = dynamic_cast<IViewWithAlert*>(lastView)) title->SetResponse(false);
    GameManager::PopView();
}

void MenuView::SetResponse(bool response) {
    if (response) exitGame = true;
}

std::string MenuView::LineText(int line) const {
    switch (line) {
        case kMusicLine:
            return "Music volume: " + Percent(musicVolume);
        case kSoundLine:
            return "Sound volume: " + Percent(soundVolume);
        case 2:
            return "Fast combat: " + OnOff(Flag(line));
        case 3:
            return "Item compare window: " + OnOff(Flag(line));
        case 4:
            return "New level closes map: " + OnOff(Flag(line));
        case 5:
            return "Autosave: " + OnOff(Flag(line));
        case 6:
            return "Better AI pathfinding: " + OnOff(Flag(line));
        default:
            return "   Return to main menu";
    }
}

const rt::SpriteRef& MenuView::LineIcon(int line) const {
    const rt::SpriteRef* icons[] = {&musicSprite,       &soundSprite, &fastCombatSprite, &compareViewSprite,
                                    &mapSprite,         &autosaveSprite, &pathfindingSprite, &exitSprite};
    return *icons[std::clamp(line, 0, kExitLine)];
}

void MenuView::Update() {
    if (ViewWindowManager* windows = ViewWindowManager::instance) {
        windows->CenterCamera();
        windows->Reset();
        if (!FromTitle()) {
            windows->DrawVignette(nullptr);
            windows->DrawParty();
        }
        std::string text;
        for (int line = 0; line <= LastLine(); ++line) {
            const std::string shown = LineText(line);
            text += (line == selected ? TextContainer::Yellow(shown) : shown) + "\n";
            if (line == kSoundLine || line == 4) text += "\n";
        }
        windows->DrawText(text);
        if (rt::SpriteRenderer* icon = windows->inventorySelectedItem) {
            icon->sprite = LineIcon(selected);
            icon->Object().SetActive(true);
        }
    }
    SetButtons();
}

void MenuView::SetButtons() const {
    ButtonLabel left = nullptr, middle = nullptr, right = nullptr;
    if (selected == kMusicLine || selected == kSoundLine) {
        const int value = selected == kMusicLine ? musicVolume : soundVolume;
        if (value > 0) left = "<b>-</b>";
        if (value < 100) right = "<b>+</b>";
    } else {
        middle = selected == kExitLine ? TextContainer::ButtonExit : TextContainer::ButtonToggle;
    }
    QuorvikEngine::SetButtons(nullptr, TextContainer::ButtonUp, nullptr, left, middle, right, nullptr,
                              TextContainer::ButtonDown, TextContainer::ButtonBack);
}

void MenuView::ChangeVolume(int step) {
    if (selected == kMusicLine) {
        musicVolume = std::clamp(musicVolume + step, 0, 100);
        AudioManager::musicVolume(static_cast<float>(musicVolume) / 100);
    } else if (selected == kSoundLine) {
        soundVolume = std::clamp(soundVolume + step, 0, 100);
        AudioManager::soundVolume(static_cast<float>(soundVolume) / 100);
    } else {
        return;
    }
    Update();
}

void MenuView::Toggle() {
    SetFlag(selected, !Flag(selected));
    Update();
}

void MenuView::AskToExit() {
    if (!AlertView::instance) return;
    AlertView::instance->Setup(true, kExitQuestion, TextContainer::ButtonYes, TextContainer::ButtonNo, nullptr, {},
                               false, nullptr);
    GameManager::PushView(AlertView::instance);
}

void MenuView::OnButton(int buttonNumber) {
    switch (buttonNumber) {
        case 1:
        case 7:
            selected = WrapIndex(selected + (buttonNumber == 1 ? -1 : 1), LastLine() + 1);
            Update();
            break;
        case 3:
        case 5:
            ChangeVolume(buttonNumber == 3 ? -kVolumeStep : kVolumeStep);
            break;
        case 4:
            if (selected == kExitLine)
                AskToExit();
            else if (selected > kSoundLine)
                Toggle();
            break;
        case 8:
            SaveManager::SaveSettings();
            GameManager::PopView();
            break;
        default:
            break;
    }
}
