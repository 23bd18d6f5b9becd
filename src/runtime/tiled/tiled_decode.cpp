// SPDX-License-Identifier: MIT
#include "runtime/tiled/tiled_decode.h"

#include <array>

namespace rt {

namespace {
// Turns stored tile data into cells in steps: base64 text becomes bytes, an inflater may expand
// them and check their length through TakeInflated, and DecodeGid splits each 32-bit id. The
// decoding steps that can fail return nothing and write a message to error, which must point to a
// string.
constexpr uint32_t kFlipX = 0x80000000u, kFlipY = 0x40000000u, kFlipDiagonal = 0x20000000u;
// Hexagonal maps use this one for a third of a turn; it is cleared like the others.
constexpr uint32_t kRotateHex = 0x10000000u;

// Maps a byte to its 6-bit value, 'A' to 0 and '/' to 63, with -1 for bytes outside the alphabet.
constexpr std::array<int8_t, 256> MakeBase64Table() {
    std::array<int8_t, 256> table{};
    for (auto& v : table) v = -1;
    const char* alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    for (int i = 0; i < 64; ++i) table[static_cast<unsigned char>(alphabet[i])] = static_cast<int8_t>(i);
    return table;
}
constexpr auto kBase64 = MakeBase64Table();

bool IsSpace(char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t'; }
}  // namespace

// Gathers 6 bits per symbol and writes three bytes after every fourth: "TWFu" is 19, 22, 5, 46 and
// gives 0x4D 0x61 0x6E. Empty text gives an empty result.
std::optional<std::vector<uint8_t>> DecodeBase64(std::string_view text, std::string* error) {
    std::vector<uint8_t> out;
    uint32_t bits = 0;
    int count = 0, symbols = 0, padding = 0;
    for (char c : text) {
        if (IsSpace(c)) continue;
        if (c == '=') {
            ++padding;
            ++symbols;
            continue;
        }
        // Without the cast, a byte above 0x7F would be a negative index where char is signed.
        const int value = kBase64[static_cast<unsigned char>(c)];
        if (value < 0 || padding > 0) {
            *error = padding > 0 ? "base64 data goes on after its '=' padding"
                                 : std::string("base64 data holds the character '") + c + "'";
            return std::nullopt;
        }
        ++symbols;
        bits = (bits << 6) | static_cast<uint32_t>(value);
        if (++count == 4) {
            out.push_back(static_cast<uint8_t>(bits >> 16));
            out.push_back(static_cast<uint8_t>(bits >> 8));
            out.push_back(static_cast<uint8_t>(bits));
            bits = 0;
            count = 0;
        }
    }
    // Padding must fill up the last group of four: two symbols take "==", three take "=". A full
    // group followed by padding is refused.
    if (symbols % 4 != 0 || padding > 2 || (padding > 0 && count + padding != 4)) {
        *error = "base64 data has a bad length";
        return std::nullopt;
    }
    // Two symbols hold 12 bits, of which the top 8 are data: "TQ==" gives 1232, and 1232 >> 4 is
    // 0x4D. Three hold 18 bits, so two bytes come out and the low 2 bits are dropped.
    if (count == 2) out.push_back(static_cast<uint8_t>(bits >> 4));
    if (count == 3) {
        out.push_back(static_cast<uint8_t>(bits >> 10));
        out.push_back(static_cast<uint8_t>(bits >> 2));
    }
    return out;
}

std::optional<std::vector<uint8_t>> TakeInflated(std::vector<uint8_t> out, size_t produced,
                                                 size_t expectedSize, const std::string& kind,
                                                 std::string* error) {
    if (produced != expectedSize) {
        *error = kind + " data holds " + std::to_string(produced) + " bytes instead of " +
                 std::to_string(expectedSize);
        return std::nullopt;
    }
    // Drops the spare byte that the inflaters allot to notice output that is too long.
    out.resize(produced);
    return out;
}

// 0x80000005 becomes tile 5 with only the x flip set. The hexagonal flag is cleared but not passed
// on.
TiledCell DecodeGid(uint32_t raw) {
    return {raw & ~(kFlipX | kFlipY | kFlipDiagonal | kRotateHex), (raw & kFlipX) != 0, (raw & kFlipY) != 0,
            (raw & kFlipDiagonal) != 0};
}

}  // namespace rt
