// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <optional>
#include <string>

#include "game/console/sprite_button.h"
#include "runtime/core/event.h"
#include "runtime/core/math.h"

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

// The console: nine keypad buttons turned into one button event, the keypad keys and the exit overlay.
class QuorvikEngine : public rt::Component {
public:
    IntegerEvent onButton;
    std::vector<SpriteButton*> buttons;
    rt::SceneObject* exitObject = nullptr;

    static QuorvikEngine* instance;
    static std::array<SpriteButton*, 9> buttonsStatic;
    static rt::SceneObject* exitObjectStatic;

    void Created() override;
    void Started() override;
    void Update(float deltaSeconds) override;

    static void SetButtons(ButtonLabel button0, ButtonLabel button1, ButtonLabel button2, ButtonLabel button3,
                           ButtonLabel button4, ButtonLabel button5, ButtonLabel button6, ButtonLabel button7,
                           ButtonLabel button8);
    static void OnButton(int buttonNumber);
    static void CenterCameraAt(const rt::Vec3& playerPosition);

    static void Describe(rt::FieldSet<QuorvikEngine>& fields);
};
