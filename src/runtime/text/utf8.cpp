// SPDX-License-Identifier: MIT
#include "runtime/text/utf8.h"

namespace rt {

namespace {

// What a first byte says about its sequence. The allowed range of the second byte is what rules
// out overlong forms, surrogates and values above U+10FFFF.
struct LeadByte {
    int length;  // bytes in the sequence, 0 if this byte cannot start one
    char32_t bits;
    unsigned char secondLo, secondHi;
};

LeadByte Classify(unsigned char b) {
    if (b < 0x80) return {1, b, 0, 0};
    if (b < 0xC2) return {0, 0, 0, 0};
    if (b < 0xE0) return {2, b & 0x1Fu, 0x80, 0xBF};
    if (b == 0xE0) return {3, b & 0x0Fu, 0xA0, 0xBF};
    if (b == 0xED) return {3, b & 0x0Fu, 0x80, 0x9F};
    if (b < 0xF0) return {3, b & 0x0Fu, 0x80, 0xBF};
    if (b == 0xF0) return {4, b & 0x07u, 0x90, 0xBF};
    if (b < 0xF4) return {4, b & 0x07u, 0x80, 0xBF};
    if (b == 0xF4) return {4, b & 0x07u, 0x80, 0x8F};
    return {0, 0, 0, 0};
}

}  // namespace

char32_t NextCodePoint(std::string_view text, size_t& pos) {
    if (pos >= text.size()) return kReplacementChar;
    const LeadByte lead = Classify(static_cast<unsigned char>(text[pos++]));
    if (lead.length == 1) return lead.bits;
    if (lead.length == 0) return kReplacementChar;
    char32_t value = lead.bits;
    for (int i = 1; i < lead.length; ++i) {
        if (pos >= text.size()) return kReplacementChar;
        const auto b = static_cast<unsigned char>(text[pos]);
        const unsigned char lo = i == 1 ? lead.secondLo : 0x80, hi = i == 1 ? lead.secondHi : 0xBF;
        if (b < lo || b > hi) return kReplacementChar;
        value = value << 6 | (b & 0x3Fu);
        ++pos;
    }
    return value;
}

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string out;
    out.reserve(text.size());
    for (size_t pos = 0; pos < text.size();) out.push_back(NextCodePoint(text, pos));
    return out;
}

}  // namespace rt
