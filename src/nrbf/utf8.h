// SPDX-License-Identifier: MIT
#pragma once

#include <string_view>

namespace nrbf {

// Strict UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF.
bool IsValidUtf8(std::string_view text);

// Bytes of the UTF-8 sequence that starts with lead, 0 when lead cannot start one.
int Utf8SequenceLength(unsigned char lead);

}  // namespace nrbf
