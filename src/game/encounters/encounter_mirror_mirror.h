// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "game/encounters/serializable_encounter.h"
#include "runtime/assets/asset_fields.h"
#include "runtime/render/sprite.h"
#include "runtime/scene/field_set.h"

// A small secret: a mirror in which the party sees its leader. Looking counts a found secret.
class EncounterMirrorMirror : public VisibleEncounter {
public:
    rt::SpriteRef vignette;
    std::string text;
    bool defaultState = true;

    bool IsImmediate() override { return true; }
    std::optional<std::string> ExplorationButtonText() override { return std::nullopt; }
    void OnButton(int buttonNumber) override;
    void Reset() override { state(FromDefault(defaultState)); }

    static void Describe(rt::FieldSet<EncounterMirrorMirror>& fields);

protected:
    void Show() override;
};
