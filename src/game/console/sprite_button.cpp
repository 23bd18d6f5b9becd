// SPDX-License-Identifier: MIT
#include "game/console/sprite_button.h"

#include "runtime/scene/scene_object.h"

// Keeps a button's look in step with its state and turns a press and a release into a click.
// SetActive picks the picture and the written text, and SetLabel goes through it to redraw. Press,
// Release and CancelPress do nothing while the button is inactive.
void SpriteButton::Describe(rt::FieldSet<SpriteButton>& fields) {
    fields.Add("spriteUp", &SpriteButton::spriteUp)
        .Add("spriteDown", &SpriteButton::spriteDown)
        .Add("spriteInactive", &SpriteButton::spriteInactive)
        .Add("active", &SpriteButton::active)
        .Add("label", &SpriteButton::label)
        .Add("text", &SpriteButton::text);
}

void SpriteButton::Created() { sprite = Object().GetComponent<rt::SpriteRenderer>(); }

void SpriteButton::Show(const rt::SpriteRef& picture) {
    if (sprite) sprite->sprite = picture;
}

void SpriteButton::SetActive(bool state) {
    active = state;
    if (state) {
        Show(spriteUp);
        if (text) text->SetText(label);
    } else {
        Show(spriteInactive);
        // Only the written text is emptied; `label` stays and is drawn again by SetActive(true).
        if (text) text->SetText("");
    }
}

void SpriteButton::SetLabel(const std::string& labelToSet) {
    label = labelToSet;
    SetActive(active);
}

void SpriteButton::Press() {
    if (!active) return;
    pressed = true;
    Show(spriteDown);
}

// A release does not clear `pressed`: only leaving the button cancels a press.
void SpriteButton::Release() {
    if (!active) return;
    Show(spriteUp);
    // Comes after the picture change, because a listener may switch this button off or relabel it,
    // and the picture set there has to stay.
    if (pressed) OnClick.Invoke();
}

void SpriteButton::CancelPress() {
    if (!active) return;
    pressed = false;
    Show(spriteUp);
}
