// SPDX-License-Identifier: MIT
#pragma once

#include "game/encounters/encounter_state.h"
#include "runtime/scene/component.h"
#include "runtime/scene/field_set.h"

// A message on the map with its rewards. For now: its state, which is whether it is still on the map.
class EncounterOK : public rt::Component {
public:
    EncounterState state() const;
    void state(EncounterState newState);

    static void Describe(rt::FieldSet<EncounterOK>&) {}
};
