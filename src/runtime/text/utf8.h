// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace rt {

constexpr char32_t kReplacementChar = U'\uFFFD';

// Decodes the code point starting at text[pos] and moves pos past it. A malformed or truncated
// sequence yields U+FFFD and consumes only its longest valid-looking prefix (at least one byte),
// so decoding resumes at the next possible start and never reads past the end.
char32_t NextCodePoint(std::string_view text, size_t& pos);

std::u32string DecodeUtf8(std::string_view text);

}  // namespace rt
