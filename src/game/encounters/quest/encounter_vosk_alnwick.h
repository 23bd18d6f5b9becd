// SPDX-License-Identifier: MIT
#pragma once

#include "game/encounters/encounter_state.h"
#include "runtime/scene/component.h"
#include "runtime/scene/field_set.h"

// The scholar's quest. For now: its progress, which other encounters and items read and write.
class EncounterVoskAlnwick : public rt::Component {
public:
    inline static EncounterState state = EncounterState::none;

    void Created() override { state = EncounterState::none; }

    static void Describe(rt::FieldSet<EncounterVoskAlnwick>&) {}
};
