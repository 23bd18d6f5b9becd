// SPDX-License-Identifier: MIT
#include "game/console/quorvik_engine.h"

#include "game/managers/text_container.h"
#include "runtime/core/errors.h"
#include "runtime/scene/scene.h"

// Turns clicks, keys and gamepad buttons into one numbered button event and runs the two overlays.
// Created checks the nine buttons and copies them to `buttonsStatic`, where the static methods
// reach them; Started hooks their clicks to OnButton, which raises `onButton`. Update handles the
// overlay keys first, then either passes keys on to the buttons as Press and Release or, while an
// overlay shows, cancels what was held. A key so takes the same route as the pointer: the number
// is sent by the button's OnClick, not by the key itself.
QuorvikEngine* QuorvikEngine::instance = nullptr;
std::array<SpriteButton*, 9> QuorvikEngine::buttonsStatic{};
rt::SceneObject* QuorvikEngine::exitObjectStatic = nullptr;
rt::SceneObject* QuorvikEngine::helpObjectStatic = nullptr;

namespace {
using K = rt::Key;
// Stands for the button that leads back on the current screen, found when the key goes down.
constexpr int kBack = -1;
// Keys and gamepad buttons beside the numeric keypad press the same buttons: the digit row laid out
// like the keypad, arrows, WASD and the D-pad as the four directions, Enter, Space and A as the centre.
constexpr std::pair<K, int> kKeyButtons[] = {{K::Keypad7, 0},
                                             {K::Keypad8, 1},
                                             {K::Keypad9, 2},
                                             {K::Keypad4, 3},
                                             {K::Keypad5, 4},
                                             {K::Keypad6, 5},
                                             {K::Keypad1, 6},
                                             {K::Keypad2, 7},
                                             {K::Keypad3, 8},
                                             {K::Digit7, 0},
                                             {K::Digit8, 1},
                                             {K::Digit9, 2},
                                             {K::Digit4, 3},
                                             {K::Digit5, 4},
                                             {K::Digit6, 5},
                                             {K::Digit1, 6},
                                             {K::Digit2, 7},
                                             {K::Digit3, 8},
                                             {K::Up, 1},
                                             {K::W, 1},
                                             {K::PadUp, 1},
                                             {K::Left, 3},
                                             {K::A, 3},
                                             {K::PadLeft, 3},
                                             {K::Right, 5},
                                             {K::D, 5},
                                             {K::PadRight, 5},
                                             {K::Down, 7},
                                             {K::S, 7},
                                             {K::PadDown, 7},
                                             {K::Enter, 4},
                                             {K::Space, 4},
                                             {K::PadA, 4},
                                             {K::PadX, 0},
                                             {K::PadY, 2},
                                             {K::PadLeftShoulder, 6},
                                             {K::PadRightShoulder, 8},
                                             {K::Backspace, kBack},
                                             {K::PadB, kBack}};

bool TypesText(K key) { return rt::TypedBy(key) || key == K::Enter || key == K::Backspace; }

bool Showing(const rt::SceneObject* object) { return object && object->ActiveSelf(); }
}  // namespace

void QuorvikEngine::Describe(rt::FieldSet<QuorvikEngine>& fields) {
    fields.Add("buttons", &QuorvikEngine::buttons)
        .Add("exitObject", &QuorvikEngine::exitObject)
        .Add("helpObject", &QuorvikEngine::helpObject);
}

void QuorvikEngine::Created() {
    // Checked before anything is published: later loops run over exactly nine buttons, and some
    // call through the pointers without a null test.
    if (buttons.size() != 9 || std::find(buttons.begin(), buttons.end(), nullptr) != buttons.end())
        throw rt::AuthoringError("The keypad needs nine buttons in " + Object().Name());
    instance = this;
    std::copy(buttons.begin(), buttons.end(), buttonsStatic.begin());
}

void QuorvikEngine::Started() {
    if (exitObject) exitObject->SetActive(false);
    if (helpObject) helpObject->SetActive(false);
    exitObjectStatic = exitObject;
    helpObjectStatic = helpObject;
    // `k` is captured by value, so each listener keeps its own number after the loop has moved on.
    for (int k = 0; k < 9; ++k) buttonsStatic[k]->OnClick.AddListener([k] { OnButton(k); });
}

void QuorvikEngine::Update(float) {
    const rt::Input& input = GetScene().GetInput();
    // Read before ToggleOverlays, so that a key of the table closes the help only if it was
    // already up when the frame began; one that goes down together with F1 does not shut the page
    // just opened.
    const bool helpWasOpen = Showing(helpObject);
    ToggleOverlays(input);
    if (!OverlayOpen()) {
        PressAndRelease(input);
        return;
    }
    // Behind an overlay a key presses nothing; one held from before is let go without a click.
    for (auto [key, button] : kKeyButtons) {
        if (button != kBack && input.GetKeyUp(key)) buttonsStatic[button]->CancelPress();
        // Any key of the table puts the help away, the back keys included. As this frame is
        // already on the overlay branch, the same key press does not reach a button as well.
        if (helpWasOpen && input.GetKeyDown(key)) helpObject->SetActive(false);
    }
    // The back keys have no fixed button, so the one they pressed is let go through `backHeld_`.
    // Once that is -1, their key going up later does nothing.
    if (backHeld_ >= 0) buttonsStatic[backHeld_]->CancelPress();
    backHeld_ = -1;
}

// Escape closes the key help if it is up, else shows or hides the exit overlay; F1 shows or hides
// the key help, but not over the exit overlay.
void QuorvikEngine::ToggleOverlays(const rt::Input& input) {
    const bool escape = input.GetKeyDown(K::Escape) || input.GetKeyDown(K::PadStart);
    const bool help = input.GetKeyDown(K::F1) || input.GetKeyDown(K::PadBack);
    if (escape && Showing(helpObject))
        helpObject->SetActive(false);
    else if (escape && exitObject)
        exitObject->SetActive(!exitObject->ActiveSelf());
    else if (help && helpObject && !Showing(exitObject))
        helpObject->SetActive(!helpObject->ActiveSelf());
}

// Of the buttons whose keys went down this frame, the first active one is pressed; of those whose
// keys went up, the first active one is released.
void QuorvikEngine::PressAndRelease(const rt::Input& input) {
    std::array<bool, 9> down{}, up{};
    const bool typing = typingInFocus && typingInFocus();
    for (auto [key, button] : kKeyButtons) {
        if (typing && TypesText(key)) continue;
        // The back button is looked up when the key goes down and then remembered, so the release
        // goes to the same button even if the screen was relabelled in between.
        if (button == kBack && input.GetKeyDown(key)) backHeld_ = BackButton();
        const int target = button == kBack ? backHeld_ : button;
        if (target < 0) continue;
        // Several keys share a button, so their answers are joined: when W sets down[1], PadUp,
        // idle and later in the table, must not set it back to false.
        down[target] = down[target] || input.GetKeyDown(key);
        up[target] = up[target] || input.GetKeyUp(key);
        // Cleared only after `up` has been noted for the target; any earlier and the release would
        // find no button.
        if (button == kBack && input.GetKeyUp(key)) backHeld_ = -1;
    }
    // Presses go before releases, so a button reported both down and up in one frame is pressed
    // first and then clicks.
    for (int k = 0; k < 9; ++k) {
        if (down[k] && buttonsStatic[k]->isActive()) {
            buttonsStatic[k]->Press();
            break;
        }
    }
    for (int k = 0; k < 9; ++k) {
        if (up[k] && buttonsStatic[k]->isActive()) {
            buttonsStatic[k]->Release();
            break;
        }
    }
}

bool QuorvikEngine::OverlayOpen() { return Showing(exitObjectStatic) || Showing(helpObjectStatic); }

// Only opens the help, where F1 also closes it, and keeps to the same rule of not coming up over
// the exit overlay.
void QuorvikEngine::ShowKeyHelp() {
    if (helpObjectStatic && !Showing(exitObjectStatic)) helpObjectStatic->SetActive(true);
}

// All nine buttons are searched for the back label before the cancel label is tried: with cancel
// on button 2 and back on button 6 the result is 6.
int QuorvikEngine::BackButton() {
    for (const std::string* label : {&TextContainer::ButtonBack, &TextContainer::ButtonCancel})
        for (int k = 0; k < 9; ++k)
            if (buttonsStatic[k] && buttonsStatic[k]->isActive() && buttonsStatic[k]->label == *label)
                return k;
    return -1;
}

// The place of an argument is the number of its button. Null switches the button off; an empty
// text is not null and leaves the button active with nothing written on it.
void QuorvikEngine::SetButtons(ButtonLabel button0, ButtonLabel button1, ButtonLabel button2, ButtonLabel button3,
                               ButtonLabel button4, ButtonLabel button5, ButtonLabel button6, ButtonLabel button7,
                               ButtonLabel button8) {
    const ButtonLabel* labels[9] = {&button0, &button1, &button2, &button3, &button4,
                                    &button5, &button6, &button7, &button8};
    for (int k = 0; k < 9; ++k) {
        SpriteButton* button = buttonsStatic[k];
        if (!button) continue;
        if (labels[k]->IsNull()) {
            button->SetActive(false);
        } else {
            button->SetActive(true);
            // SetLabel redraws through SetActive with the state set just above, which puts the new
            // text in place of the old label drawn a moment before.
            button->SetLabel(labels[k]->Text());
        }
    }
}

void QuorvikEngine::OnButton(int buttonNumber) {
    if (instance) instance->onButton.Invoke(buttonNumber);
}

// Moves the console's own object to the player's x and y and keeps its z, so its depth in the
// scene does not change.
void QuorvikEngine::CenterCameraAt(const rt::Vec3& playerPosition) {
    if (!instance) return;
    rt::Vec3 position = instance->Object().WorldPosition();
    position.x = playerPosition.x;
    position.y = playerPosition.y;
    instance->Object().SetWorldPosition(position);
}
