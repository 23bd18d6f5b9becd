// SPDX-License-Identifier: MIT
#pragma once

#include <string_view>
#include <vector>

#include "runtime/core/math.h"

namespace rt {

// One character of a text with the style its markup gave it.
struct RichChar {
    char32_t ch = 0;
    Color color;
    bool bold = false;
    friend bool operator==(const RichChar&, const RichChar&) = default;
};

// Decodes UTF-8 and, when markup is on, applies the tags <color=#rrggbb>, <color=#rrggbbaa>
// (hex digits in any case), </color>, <b> and </b>. Colours nest; bold nests by count. A closing
// tag with nothing open is dropped. Anything else in angle brackets is ordinary text, as writers
// expect from common rich-text engines. '\n' stays in the result as a line break; '\r' is dropped.
std::vector<RichChar> ParseRichText(std::string_view utf8, Color defaultColor, bool markup = true);

}  // namespace rt
