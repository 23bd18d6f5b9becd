// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "game/ui/text_with_shadow.h"
#include "runtime/core/event.h"
#include "runtime/input/pointer.h"
#include "runtime/render/sprite_renderer.h"

// One keypad button: an active button has a label and clicks when a press is released on it.
class SpriteButton : public rt::Component, public rt::PointerHandler {
public:
    rt::Event<> OnClick;
    rt::SpriteRef spriteUp;
    rt::SpriteRef spriteDown;
    rt::SpriteRef spriteInactive;
    // Set by Created from the own object; while it is null, picture changes are skipped.
    rt::SpriteRenderer* sprite = nullptr;
    bool pressed = false;
    bool active = false;
    // Kept while the button is off, so a search by label has to check `active` as well.
    std::string label;
    TextWithShadow* text = nullptr;

    void Created() override;

    bool isActive() const { return active; }
    void SetActive(bool state);
    void SetLabel(const std::string& labelToSet);
    // These three are public because the console calls them for keys, besides the pointer handlers
    // below.
    void Press();
    void Release();
    void CancelPress();

    void OnPointerDown() override { Press(); }
    // The argument is not needed: a press whose pointer left the button was already cancelled by
    // OnPointerExit.
    void OnPointerUp(bool) override { Release(); }
    void OnPointerExit() override { CancelPress(); }

    static void Describe(rt::FieldSet<SpriteButton>& fields);

private:
    void Show(const rt::SpriteRef& picture);
};
