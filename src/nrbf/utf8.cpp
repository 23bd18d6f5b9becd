// SPDX-License-Identifier: MIT
#include "nrbf/utf8.h"

#include <cstdint>

namespace nrbf {
namespace {

// Walks a text one UTF-8 sequence at a time: the lead byte gives the length, then the sequence is
// decoded and its code point checked, and one bad sequence rejects the whole text.
bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// Validates the sequence of length n at text[i]; the lead byte is already known to fit n.
bool ValidSequence(std::string_view text, size_t i, int n) {
    if (i + n > text.size()) return false;
    const auto* s = reinterpret_cast<const unsigned char*>(text.data()) + i;
    // The mask keeps the lead byte's payload bits: for n = 3 it is 0x0F, so a lead of 0xE2 starts
    // cp at 2.
    uint32_t cp = s[0] & (0x7F >> n);
    for (int k = 1; k < n; ++k) {
        if (!IsContinuation(s[k])) return false;
        cp = (cp << 6) | (s[k] & 0x3F);
    }
    static constexpr uint32_t kMinimum[] = {0, 0, 0x80, 0x800, 0x10000};
    // Rejects overlong forms: 0xC0 0x80 decodes to 0, below the 0x80 that two bytes must reach.
    if (cp < kMinimum[n]) return false;
    if (cp >= 0xD800 && cp <= 0xDFFF) return false;
    return cp <= 0x10FFFF;
}

}  // namespace

int Utf8SequenceLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    if ((lead & 0xE0) == 0xC0) return 2;
    if ((lead & 0xF0) == 0xE0) return 3;
    if ((lead & 0xF8) == 0xF0) return 4;
    return 0;
}

bool IsValidUtf8(std::string_view text) {
    size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        if (lead < 0x80) {
            ++i;
            continue;
        }
        const int n = Utf8SequenceLength(lead);
        if (n == 0 || !ValidSequence(text, i, n)) return false;
        i += n;
    }
    return true;
}

}  // namespace nrbf
