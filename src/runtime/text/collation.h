// SPDX-License-Identifier: MIT
#pragma once

#include <string_view>

namespace rt {

// Orders UTF-8 texts the way a player expects a sorted list to read, independent of the language:
// first by letters alone (case and accents folded, so "Élan" sits between "Eel" and "Emu"), then by
// accents, then lowercase before uppercase, and last by bytes, so only identical texts compare equal.
// Spaces, punctuation and digits sort before letters. Latin-1 and Latin Extended-A letters fold to
// their base letters; other scripts follow the Latin ones in code point order.
// Answers a negative number, zero or a positive number, like std::string::compare.
int CompareText(std::string_view a, std::string_view b);

// CompareText as a strict weak order, for std::sort and ordered containers.
struct TextLess {
    bool operator()(std::string_view a, std::string_view b) const { return CompareText(a, b) < 0; }
};

}  // namespace rt
