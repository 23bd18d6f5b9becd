// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>

#include "game/encounters/encounter_interfaces.h"
#include "game/encounters/encounter_view.h"
#include "runtime/scene/field_set.h"

// A trap that hurts every member each time the party steps on it; a party it kills sees the defeat
// screen and wakes at its respawn point.
class EncounterDamage : public EncounterView<IEncounter> {
public:
    int damage = 1;

    bool IsImmediate() override { return true; }
    std::optional<std::string> ExplorationButtonText() override { return std::nullopt; }
    void SetActive(bool) override {}
    void OnButton(int) override {}

    static void Describe(rt::FieldSet<EncounterDamage>& fields);

protected:
    void Show() override;
};
