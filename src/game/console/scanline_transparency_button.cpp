// SPDX-License-Identifier: MIT
#include "game/console/scanline_transparency_button.h"

#include "runtime/scene/scene.h"
#include "runtime/storage/preferences.h"

// Steps the scanline overlays through three strengths and keeps the choice in the preferences.
// `state`, from 0 to 2, picks both the picture of the switch and the alpha of the overlays.
// Created loads it, a press advances and saves it, and both then call UpdateSwitch to show it.
int ScanlineTransparencyButton::state = 0;

void ScanlineTransparencyButton::Describe(rt::FieldSet<ScanlineTransparencyButton>& fields) {
    using S = ScanlineTransparencyButton;
    constexpr rt::FieldRange kAlpha{0, 1};
    fields.Add("spriteState1", &S::spriteState1)
        .Add("spriteState2", &S::spriteState2)
        .Add("spriteState3", &S::spriteState3)
        .Add("transparencyLevel1", &S::transparencyLevel1, kAlpha)
        .Add("transparencyLevel2", &S::transparencyLevel2, kAlpha)
        .Add("transparencyLevel3", &S::transparencyLevel3, kAlpha)
        .Add("overlay1", &S::overlay1)
        .Add("overlay2", &S::overlay2);
}

void ScanlineTransparencyButton::Created() {
    sprite = Object().GetComponent<rt::SpriteRenderer>();
    rt::Preferences* preferences = GetScene().Services().preferences;
    // Without a preferences service the switch starts at 0, the first picture and level, as it
    // does when nothing is stored.
    state = preferences ? preferences->GetInt(kPreferenceKey, 0) : 0;
    UpdateSwitch();
}

void ScanlineTransparencyButton::UpdateSwitch() {
    const rt::SpriteRef* pictures[3] = {&spriteState1, &spriteState2, &spriteState3};
    const float levels[3] = {transparencyLevel1, transparencyLevel2, transparencyLevel3};
    // A state stored by some other version is left alone until the next press.
    if (state < 0 || state > 2) return;
    if (sprite) sprite->sprite = *pictures[state];
    for (rt::SpriteRenderer* overlay : {overlay1, overlay2})
        if (overlay) overlay->color = {1, 1, 1, levels[state]};
}

void ScanlineTransparencyButton::OnPointerDown() {
    // Runs 0, 1, 2 and back to 0; the test is `>=` so that a stored 7 also returns to 0 on the
    // first press.
    state = state >= 2 ? 0 : state + 1;
    UpdateSwitch();
    if (rt::Preferences* preferences = GetScene().Services().preferences) {
        preferences->SetInt(kPreferenceKey, state);
        preferences->Flush();
    }
}
