// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>

#include "game/encounters/encounter_interfaces.h"
#include "game/encounters/encounter_view.h"
#include "runtime/assets/asset_fields.h"
#include "runtime/render/sprite.h"
#include "runtime/scene/field_set.h"

// Alnwick's daughter. What she says follows her father's fortunes; once he is home she stands with him.
class EncounterVoskSveta : public EncounterView<IEncounter> {
public:
    rt::SpriteRef spriteSveta;
    rt::SpriteRef spriteAlnwick;
    std::string textStateNone;
    std::string textAlnwickActive;
    std::string textAlnwickDone;

    bool IsImmediate() override { return false; }
    std::optional<std::string> ExplorationButtonText() override;
    void OnButton(int buttonNumber) override;

    static void Describe(rt::FieldSet<EncounterVoskSveta>& fields);

protected:
    void Show() override;
};
