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
#include "game/views/list_index.h"

namespace {
// An empty line follows the sound volume and the map option, grouping the lines in three.
constexpr int kMusicLine = 0, kSoundLine = 1, kMapLine = 4, kExitLine = 7;
// Counted in percentage points, the unit of musicVolume and soundVolume.
constexpr int kVolumeStep = 10;
const char* const kExitQuestion = "Exit game without saving?";

std::string OnOff(bool on) { return on ? "ON" : "OFF"; }
std::string Percent(int value) { return std::to_string(value) + "%"; }

// The lines 2 to 6: an option flag each, read and switched at once.
struct OptionLine {
    const char* label;
    bool (*on)();
    void (*set)(bool);
};
constexpr int kFirstOptionLine = 2;
const OptionLine kOptionLines[] = {
    {"Fast combat: ", [] { return GameManager::fastCombat; }, [](bool on) { GameManager::fastCombat = on; }},
    {"Item compare window: ", [] { return GameManager::compareViewEnabled; },
     [](bool on) { GameManager::compareViewEnabled = on; }},
    {"New level closes map: ", [] { return GameManager::autoCloseMapEnabled; },
     [](bool on) { GameManager::autoCloseMapEnabled = on; }},
    {"Autosave: ", [] { return GameManager::autoSaveEnabled; },
     [](bool on) { GameManager::autoSaveEnabled = on; }},
    {"Better AI pathfinding: ", [] { return GameManager::betterAIPathfindingEnabled(); },
     [](bool on) { GameManager::betterAIPathfindingEnabled(on); }},
};

const OptionLine* OptionOn(int line) {
    const int k = line - kFirstOptionLine;
    return k >= 0 && k < static_cast<int>(std::size(kOptionLines)) ? &kOptionLines[k] : nullptr;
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
    // Created of another menu may have replaced the pointer already, so only the view it still
    // names clears it.
    if (instance == this) instance = nullptr;
}

bool MenuView::FromTitle() const {
    // The title is tested for null first; otherwise a menu opened with no previous view would
    // count as opened from a title that does not exist.
    return GameManager::titleViewStatic && lastView == GameManager::titleViewStatic;
}

// The return to the title is offered only during a game, and only where there is a title to go to.
void MenuView::StartView(IView* lastview) {
    lastView = lastview;
    // A "Yes" left over from an earlier visit would make the next SetActive(true) leave for the
    // title at once.
    exitGame = false;
    selected = 0;
    canExit = GameManager::titleViewStatic && lastview != GameManager::titleViewStatic;
    // The audio manager works with fractions of 1 and this view with whole percent, so 0.7 becomes
    // 70. Rounding removes the small float error of the product.
    musicVolume = RoundHalfEven(AudioManager::musicVolume() * 100);
    soundVolume = RoundHalfEven(AudioManager::soundVolume() * 100);
    UpdateView();
}

// On activation the menu either repaints or, once a "Yes" has set exitGame, completes the exit.
// The question itself only records the answer through SetResponse.
void MenuView::SetActive(bool act) {
    if (!act) return;
    if (!exitGame) {
        UpdateView();
        return;
    }
    SaveManager::SaveSettings();
    // EndView returns lastView, so it has to point at the title before the pop for the menu to
    // lead there and not back to its opener.
    lastView = GameManager::titleViewStatic;
    // The cast gives null when there is no title or when it takes no alert answers, and the call
    // is then skipped.
    if (auto* title = dynamic_cast<IViewWithAlert*>(lastView)) title->SetResponse(false);
    GameManager::PopView();
}

// Only a "Yes" is recorded; leaving waits for SetActive(true). A "No" changes nothing, as
// StartView has already cleared the flag.
void MenuView::SetResponse(bool response) {
    if (response) exitGame = true;
}

// Volumes come from this view's own percent copies, while the flags are read from the game on each
// call. Whatever is neither a volume nor an option gets the exit text.
std::string MenuView::LineText(int line) const {
    if (line == kMusicLine) return "Music volume: " + Percent(musicVolume);
    if (line == kSoundLine) return "Sound volume: " + Percent(soundVolume);
    if (const OptionLine* option = OptionOn(line)) return option->label + OnOff(option->on());
    return "   Return to main menu";
}

// The array holds the addresses of member sprites, so the returned reference stays valid after the
// local array is gone. The clamp keeps an odd line number inside the eight entries.
const rt::SpriteRef& MenuView::LineIcon(int line) const {
    const rt::SpriteRef* icons[] = {&musicSprite, &soundSprite,    &fastCombatSprite,  &compareViewSprite,
                                    &mapSprite,   &autosaveSprite, &pathfindingSprite, &exitSprite};
    return *icons[std::clamp(line, 0, kExitLine)];
}

// Rebuilds the whole list from the current state, so callers change a value or the selection first
// and then call this. The button labels are set even when there is no window manager to draw with.
void MenuView::UpdateView() {
    if (ViewWindowManager* windows = ViewWindowManager::instance) {
        windows->CenterCamera();
        windows->Reset();
        // Opened from the title, the menu leaves out the vignette and the party.
        if (!FromTitle()) {
            windows->DrawVignette(nullptr);
            windows->DrawParty();
        }
        std::string text;
        // LastLine() is 7 with the exit line and 6 without it, so the exit line is listed only
        // when canExit is set.
        for (int line = 0; line <= LastLine(); ++line) {
            const std::string shown = LineText(line);
            text += (line == selected ? TextContainer::Yellow(shown) : shown) + "\n";
            if (line == kSoundLine || line == kMapLine) text += "\n";
        }
        windows->DrawText(text);
        if (rt::SpriteRenderer* icon = windows->inventorySelectedItem) {
            icon->sprite = LineIcon(selected);
            icon->Object().SetActive(true);
        }
    }
    SetButtons();
}

// The nine labels stand in the order of the button numbers in OnButton: left is 3, middle is 4 and
// right is 5. Volume lines use the outer two, the other lines only the middle one.
void MenuView::SetButtons() const {
    ButtonLabel left = nullptr, middle = nullptr, right = nullptr;
    if (selected == kMusicLine || selected == kSoundLine) {
        const int value = selected == kMusicLine ? musicVolume : soundVolume;
        // At 0 only plus is offered and at 100 only minus. A press on the unlabelled button would
        // still reach ChangeVolume, where the clamp keeps the value.
        if (value > 0) left = "<b>-</b>";
        if (value < 100) right = "<b>+</b>";
    } else {
        middle = selected == kExitLine ? TextContainer::ButtonExit : TextContainer::ButtonToggle;
    }
    QuorvikEngine::SetButtons(TextContainer::ButtonKeys, TextContainer::ButtonUp, nullptr, left, middle,
                              right, nullptr, TextContainer::ButtonDown, TextContainer::ButtonBack);
}

// The whole percent is changed first and the audio level derived from it, so repeated steps gather
// no float error. A step that would overshoot stops at the limit: 95 plus 10 gives 100.
void MenuView::ChangeVolume(int step) {
    if (selected == kMusicLine) {
        musicVolume = std::clamp(musicVolume + step, 0, 100);
        // The cast comes before the division; with whole numbers 70 / 100 would be 0.
        AudioManager::musicVolume(static_cast<float>(musicVolume) / 100);
    } else if (selected == kSoundLine) {
        soundVolume = std::clamp(soundVolume + step, 0, 100);
        AudioManager::soundVolume(static_cast<float>(soundVolume) / 100);
    } else {
        return;
    }
    UpdateView();
}

// Reads the flag again and writes back its opposite, so no copy in this view can go stale. On the
// volume and exit lines there is no option and nothing happens.
void MenuView::Toggle() {
    const OptionLine* option = OptionOn(selected);
    if (!option) return;
    option->set(!option->on());
    UpdateView();
}

// Without an alert view there is no way to ask, so the exit does not go ahead.
void MenuView::AskToExit() {
    if (!AlertView::instance) return;
    AlertView::instance->Setup(true, kExitQuestion, TextContainer::ButtonYes, TextContainer::ButtonNo,
                               nullptr, {}, false, nullptr);
    GameManager::PushView(AlertView::instance);
}

void MenuView::OnButton(int buttonNumber) {
    switch (buttonNumber) {
        case 0:
            QuorvikEngine::ShowKeyHelp();
            break;
        case 1:
        case 7:
            // The count is seven or eight lines depending on canExit, which keeps the selection
            // off an exit line that is not listed.
            selected = WrapIndex(selected + (buttonNumber == 1 ? -1 : 1), LastLine() + 1);
            UpdateView();
            break;
        case 3:
        case 5:
            // Button 3 lowers and button 5 raises; on lines other than the two volumes
            // ChangeVolume returns without effect.
            ChangeVolume(buttonNumber == 3 ? -kVolumeStep : kVolumeStep);
            break;
        case 4:
            if (selected == kExitLine)
                AskToExit();
            else
                Toggle();
            break;
        case 8:
            // The changes already apply to the running game; this call stores them before the view
            // closes.
            SaveManager::SaveSettings();
            GameManager::PopView();
            break;
        default:
            break;
    }
}
