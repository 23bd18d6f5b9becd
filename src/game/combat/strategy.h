// SPDX-License-Identifier: MIT
#pragma once

#include "runtime/scene/component.h"
#include "runtime/scene/field_set.h"

// A monster AI; the combat rules derive the default and the better path-finding strategies from it.
class Strategy : public rt::Component {
public:
    static void Describe(rt::FieldSet<Strategy>&) {}
};

// The strategy the combat view uses. The combat view owns this choice once it exists; the option
// flag reads and writes it here.
struct CombatStrategySlot {
    static inline Strategy* current = nullptr;
};
