// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/encounters/puzzle/switchable.h"
#include "game/encounters/serializable_encounter.h"
#include "runtime/core/math.h"
#include "runtime/scene/field_set.h"

// A block the party can shove one cell along, if it is strong enough, onto free land and not into
// another block. It has no state; its rounded position is saved instead (x as the number, y as the
// text). Blocks stand on whole scene coordinates, the corner of their cell, so that they come back
// exactly where they were.
class EncounterSokoban : public SerializableEncounter, public IHeavyObject {
public:
    int strengthAttribeuteModifier = 2;
    std::vector<EncounterSokoban*> otherBlocks;
    rt::Vec3 originalPosition{};

    void Started() override;

    bool IsImmediate() override { return true; }
    std::optional<std::string> ExplorationButtonText() override { return std::nullopt; }
    void SetActive(bool) override {}
    void OnButton(int) override {}

    EncounterState state() const override { return EncounterState::none; }
    void state(EncounterState) override {}
    int savedData() const override;
    void savedData(int data) override;
    std::string savedString() const override;
    void savedString(const std::string& text) override;
    void Reset() override { Object().SetWorldPosition(originalPosition); }

    static void Describe(rt::FieldSet<EncounterSokoban>& fields);

protected:
    void Show() override;

private:
    bool CanPushTo(const rt::Vec3& target) const;
};
