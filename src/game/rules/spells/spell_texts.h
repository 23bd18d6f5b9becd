// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "game/managers/text_container.h"
#include "game/rules/spells/spell.h"

// The description lines of the special spells, which indent by four spaces.
struct SpellTexts {
    static std::string Line(bool indented, const std::string& text) {
        return "\n" + std::string(indented ? "    " : "") + text;
    }
    static std::string FastLine(const Spell& spell, bool indented) {
        return spell.isFast ? Line(indented, TextContainer::SpellInfoFast) : std::string();
    }
};
