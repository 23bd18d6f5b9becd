// SPDX-License-Identifier: MIT
#pragma once

#include <vector>

#include "game/ui/text_with_shadow.h"

// Gathers every shadowed text beneath it, hidden ones too.
class WriteManager : public rt::Component {
public:
    std::vector<TextWithShadow*> letters;

    void Created() override { Collect(); }
    void Started() override { Collect(); }

    static void Describe(rt::FieldSet<WriteManager>&) {}

private:
    void Collect() { letters = Object().GetComponentsInChildren<TextWithShadow>(true); }
};
