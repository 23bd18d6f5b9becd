// SPDX-License-Identifier: MIT
#pragma once

#include "game/rules/rules_enums.h"
#include "runtime/core/math.h"
#include "runtime/scene/component.h"
#include "runtime/scene/field_set.h"

// The rules' shared data and the palette of the game.
class DataManager : public rt::Component {
public:
    static rt::Color GetColor(C64Color color);
    static rt::Color GetColor(SpellEffect effect);

    static void Describe(rt::FieldSet<DataManager>&) {}
};
