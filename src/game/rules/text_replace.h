// SPDX-License-Identifier: MIT
#pragma once

#include <string>

// Every occurrence of a tag replaced, as the text templates of the game expect.
inline std::string ReplaceAll(std::string text, const std::string& tag, const std::string& with) {
    if (tag.empty()) return text;
    for (size_t at = text.find(tag); at != std::string::npos; at = text.find(tag, at + with.size()))
        text.replace(at, tag.size(), with);
    return text;
}
