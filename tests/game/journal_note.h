// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "game/ui/journal_entry.h"
#include "runtime/scene/component.h"

// A quest note whose progress the test sets.
class JournalNote : public rt::Component, public IJournalEntry {
public:
    // Plain fields, read afresh by active() and completed(), so a test can switch a note on or off
    // between two checks.
    bool isActive = false;
    bool isDone = false;
    std::string label;
    rt::SpriteRef picture;
    rt::SpriteRef icon;

    bool active() override { return isActive; }
    bool completed() override { return isDone; }
    rt::SpriteRef vignette() override { return picture; }
    std::string GetLabel() override { return label; }
    std::string GetLongLabel() override { return label; }
    // The combatant and the item play no part: a label "Ashes" gives "Ashes, in full."
    std::string GetDescription(Combatant*, Item*) override { return label + ", in full."; }
    rt::SpriteRef GetIcon() override { return icon; }
};
