// SPDX-License-Identifier: MIT
#include "runtime/tiled/tiled_decode.h"

#include <gtest/gtest.h>
#include <zlib.h>

namespace {

// Checks the three steps that turn the text of a Tiled layer into cells: base64 to bytes,
// inflating those bytes to a known size, and splitting an id from its flag bits. Bytes supplies
// the plain byte vectors that decoded results are compared with.
std::vector<uint8_t> Bytes(std::string_view text) { return {text.begin(), text.end()}; }

TEST(TiledDecodeTest, Base64HandlesEveryPaddingAndSkipsWhitespace) {
    struct Case {
        const char* text;
        const char* bytes;
    } cases[] = {{"", ""}, {"TQ==", "M"}, {"TWE=", "Ma"}, {"TWFu", "Man"}, {"TWFu\n TWE=", "ManMa"}};
    for (const Case& c : cases) {
        std::string error;
        auto decoded = rt::DecodeBase64(c.text, &error);
        ASSERT_TRUE(decoded) << c.text << ": " << error;
        EXPECT_EQ(*decoded, Bytes(c.bytes)) << c.text;
    }
    // In order: one pad too few, no padding at all, three pads, data after the padding, and '-'
    // from the URL-safe alphabet.
    for (const char* bad : {"TQ=", "TWF", "T===", "TQ==TQ==", "TW-u"}) {
        std::string error;
        EXPECT_FALSE(rt::DecodeBase64(bad, &error)) << bad;
        EXPECT_FALSE(error.empty());
    }
}

TEST(TiledDecodeTest, InflateWantsExactlyTheExpectedSize) {
    const std::vector<uint8_t> raw = Bytes("twelve bytes");
    std::vector<uint8_t> packed(compressBound(raw.size()));
    // compress reads size as the room in packed and overwrites it with the bytes written, hence
    // the resize below.
    uLongf size = packed.size();
    ASSERT_EQ(compress(packed.data(), &size, raw.data(), raw.size()), Z_OK);
    packed.resize(size);
    std::string error;
    EXPECT_EQ(rt::Inflate(packed, rt::TiledCompression::Zlib, 12, &error), raw);
    EXPECT_FALSE(rt::Inflate(packed, rt::TiledCompression::Zlib, 8, &error));
    EXPECT_EQ(error, "zlib data is too long");
    EXPECT_FALSE(rt::Inflate(packed, rt::TiledCompression::Zlib, 16, &error));
    EXPECT_EQ(error, "zlib data holds 12 bytes instead of 16");
    // A zlib stream ends in a four-byte checksum, so this cut leaves the text whole but the stream
    // unfinished.
    packed.resize(packed.size() - 3);
    EXPECT_FALSE(rt::Inflate(packed, rt::TiledCompression::Zlib, 12, &error));
    EXPECT_EQ(error, "zlib data is corrupt or truncated");
}

TEST(TiledDecodeTest, GidsLoseAllFourFlagBits) {
    // 0xF0000007 has the top four bits set; three become flags, the fourth is dropped, and 7
    // remains.
    EXPECT_EQ(rt::DecodeGid(0xF0000007u), (rt::TiledCell{7, true, true, true}));
    EXPECT_EQ(rt::DecodeGid(0x20000001u), (rt::TiledCell{1, false, false, true}));
    EXPECT_EQ(rt::DecodeGid(0x0FFFFFFFu).gid, 0x0FFFFFFFu);
}

}  // namespace
