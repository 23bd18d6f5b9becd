// SPDX-License-Identifier: MIT
#pragma once

#include "runtime/input/pointer.h"
#include "runtime/render/sprite_renderer.h"

// The three-position switch that sets how strongly the scanlines cover the display; remembered.
class ScanlineTransparencyButton : public rt::Component, public rt::PointerHandler {
public:
    // Used for both loading and saving; a different string here would lose the choice players have
    // stored.
    static inline const char* const kPreferenceKey = "ScanlineTransparency";

    rt::SpriteRef spriteState1, spriteState2, spriteState3;
    // The overlay alpha for states 0, 1 and 2: by default full, about a third, and none.
    float transparencyLevel1 = 1, transparencyLevel2 = 0.33f, transparencyLevel3 = 0;
    rt::SpriteRenderer* overlay1 = nullptr;
    rt::SpriteRenderer* overlay2 = nullptr;
    // Looked up on the own object in Created, not filled from the scene fields.
    rt::SpriteRenderer* sprite = nullptr;
    static int state;

    void Created() override;
    void OnPointerDown() override;
    void UpdateSwitch();

    static void Describe(rt::FieldSet<ScanlineTransparencyButton>& fields);
};
