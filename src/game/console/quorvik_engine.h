// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <optional>
#include <string>

#include "game/console/sprite_button.h"
#include "runtime/core/event.h"
#include "runtime/core/math.h"
#include "runtime/input/input.h"

using IntegerEvent = rt::Event<int>;

// A button label for SetButtons: a text, or null for a button without a function on this screen.
class ButtonLabel {
public:
    ButtonLabel(std::nullptr_t) {}
    ButtonLabel(const char* text) {
        if (text) text_ = text;
    }
    ButtonLabel(std::string text) : text_(std::move(text)) {}
    bool IsNull() const { return !text_.has_value(); }
    const std::string& Text() const { return *text_; }

private:
    std::optional<std::string> text_;
};

// The console: nine keypad buttons turned into one button event, the keys that press them, the
// exit overlay and the page of help on the keys.
class QuorvikEngine : public rt::Component {
public:
    IntegerEvent onButton;
    std::vector<SpriteButton*> buttons;
    rt::SceneObject* exitObject = nullptr;
    rt::SceneObject* helpObject = nullptr;

    static QuorvikEngine* instance;
    static std::array<SpriteButton*, 9> buttonsStatic;
    static rt::SceneObject* exitObjectStatic;
    static rt::SceneObject* helpObjectStatic;
    // True while the screen in focus takes letters, Enter and Backspace as typing; those keys then
    // press no button. Set by such a screen; none means no screen types.
    inline static bool (*typingInFocus)() = nullptr;

    void Created() override;
    void Started() override;
    void Update(float deltaSeconds) override;

    static void SetButtons(ButtonLabel button0, ButtonLabel button1, ButtonLabel button2, ButtonLabel button3,
                           ButtonLabel button4, ButtonLabel button5, ButtonLabel button6, ButtonLabel button7,
                           ButtonLabel button8);
    static void OnButton(int buttonNumber);
    static void CenterCameraAt(const rt::Vec3& playerPosition);
    // The exit overlay or the key help is showing: keys and clicks reach no screen behind it.
    static bool OverlayOpen();
    static void ShowKeyHelp();
    // The active button labelled as the way back on the current screen; -1 when there is none.
    static int BackButton();

    static void Describe(rt::FieldSet<QuorvikEngine>& fields);

private:
    void ToggleOverlays(const rt::Input& input);
    void PressAndRelease(const rt::Input& input);
    int backHeld_ = -1;  // the button Backspace pressed, released by the same key going up
};
