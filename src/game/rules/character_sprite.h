// SPDX-License-Identifier: MIT
#pragma once

#include "runtime/assets/asset_fields.h"
#include "runtime/scene/component.h"
#include "runtime/scene/field_set.h"

// One portrait an adventurer can wear.
class CharacterSprite : public rt::Component {
public:
    rt::SpriteRef sprite;
    // Both flags are false by default, whereas CharacterSpriteSet answers true for both when it
    // has no selected portrait to ask.
    bool male = false;
    bool black = false;

    static void Describe(rt::FieldSet<CharacterSprite>& fields) {
        fields.Add("sprite", &CharacterSprite::sprite)
            .Add("male", &CharacterSprite::male)
            .Add("black", &CharacterSprite::black);
    }
};
