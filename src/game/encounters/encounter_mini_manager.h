// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>

#include "game/encounters/encounter_serializable.h"
#include "runtime/scene/component.h"
#include "runtime/scene/field_set.h"

// Counts the small secrets the party has found; each new one is worth more experience than the last.
// It is saved with the encounters (the count is its number) but never opened as a screen.
class EncounterMiniManager : public rt::Component, public IEncounterSerializable {
public:
    static int encountersFound;

    void Created() override { encountersFound = 0; }

    // The n-th secret gives every member n times the mini-encounter experience, without levelling up.
    static void FoundNewEncounter();

    bool IsImmediate() override { return false; }
    std::optional<std::string> ExplorationButtonText() override { return std::nullopt; }

    void StartView(IView* lastview) override;
    IView* EndView() override;
    void SetActive(bool) override {}
    void OnButton(int) override {}

    EncounterState state() const override { return EncounterState::none; }
    void state(EncounterState) override {}
    int savedData() const override { return encountersFound; }
    void savedData(int data) override { encountersFound = data; }
    std::string savedString() const override { return ""; }
    void savedString(const std::string&) override {}
    std::string encounterIdentifier() const override;
    void Reset() override { encountersFound = 0; }

    static void Describe(rt::FieldSet<EncounterMiniManager>&) {}
};
