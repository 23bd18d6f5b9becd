// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>

#include "game/encounters/serializable_encounter.h"
#include "runtime/scene/field_set.h"

// Something that gives way the first time the party steps on it: a rotten plank, a heap of leaves, an
// illusion of a wall. Gone for good, in saved games too; a new game puts it back.
class EncounterRemoveIfStepped : public VisibleEncounter {
public:
    bool IsImmediate() override { return true; }
    std::optional<std::string> ExplorationButtonText() override { return std::nullopt; }
    void SetActive(bool) override {}
    void OnButton(int) override {}
    void Reset() override { state(EncounterState::active); }

    static void Describe(rt::FieldSet<EncounterRemoveIfStepped>&) {}

protected:
    void Show() override {
        Hide();
        Close();
    }
};
