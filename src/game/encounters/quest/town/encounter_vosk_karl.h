// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>

#include "game/encounters/encounter_interfaces.h"
#include "game/encounters/encounter_view.h"
#include "runtime/assets/asset_fields.h"
#include "runtime/render/sprite.h"
#include "runtime/scene/field_set.h"

// The boatman who rows the party across for a fee, and will not row for a copper less.
class EncounterVoskKarl : public EncounterView<IEncounter> {
public:
    std::string text;
    std::string textCannotPay;
    std::string tagGold = "[GOLD]";
    int fee = 100;
    rt::SceneObject* target = nullptr;
    rt::SpriteRef spriteKarl;

    void Started() override;

    bool IsImmediate() override { return false; }
    std::optional<std::string> ExplorationButtonText() override;
    void OnButton(int buttonNumber) override;

    static void Describe(rt::FieldSet<EncounterVoskKarl>& fields);

protected:
    void Show() override;

private:
    bool CanPay() const;
};
