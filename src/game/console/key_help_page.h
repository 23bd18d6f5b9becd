// SPDX-License-Identifier: MIT
#pragma once

#include "runtime/input/pointer.h"
#include "runtime/scene/component.h"
#include "runtime/scene/field_set.h"

// The page of help on the keys, drawn over the console: a click anywhere on it puts it away.
class KeyHelpPage : public rt::Component, public rt::PointerHandler {
public:
    void OnPointerUp(bool overObject) override;

    static void Describe(rt::FieldSet<KeyHelpPage>&) {}
};
