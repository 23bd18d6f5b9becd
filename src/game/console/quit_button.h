// SPDX-License-Identifier: MIT
#pragma once

#include "runtime/input/pointer.h"
#include "runtime/scene/component.h"
#include "runtime/scene/field_set.h"

// A button of the exit overlay: resumes the game, quits it, or both.
class QuitButton : public rt::Component, public rt::PointerHandler {
public:
    bool exit = false;
    bool resume = false;

    void OnPointerUp(bool overObject) override;

    static void Describe(rt::FieldSet<QuitButton>& fields) {
        fields.Add("exit", &QuitButton::exit).Add("resume", &QuitButton::resume);
    }
};
