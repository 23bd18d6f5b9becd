// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>

#include "game/encounters/encounter_interfaces.h"
#include "game/encounters/encounter_view.h"
#include "runtime/assets/asset_fields.h"
#include "runtime/scene/field_set.h"

class Item;

// The old oak on the islet. It offers an acorn to whoever asks, as often as they ask.
class EncounterVoskOak : public EncounterView<IEncounter> {
public:
    std::string textStateNone;
    Item* itemAcorn = nullptr;

    bool IsImmediate() override { return false; }
    std::optional<std::string> ExplorationButtonText() override;
    void OnButton(int buttonNumber) override;

    static void Describe(rt::FieldSet<EncounterVoskOak>& fields);

protected:
    void Show() override;
};
