// SPDX-License-Identifier: MIT
#pragma once

#include "game/encounters/encounter_state.h"
#include "runtime/scene/component.h"
#include "runtime/scene/field_set.h"

// The lich's hidden phylactery. For now: its progress; it stays on the map until it is done.
class EncounterVoskPhylactery : public rt::Component {
public:
    inline static EncounterState staticState = EncounterState::none;

    void Created() override { staticState = EncounterState::none; }

    EncounterState state() const { return staticState; }
    void state(EncounterState newState);

    static void Describe(rt::FieldSet<EncounterVoskPhylactery>&) {}
};
