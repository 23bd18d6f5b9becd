// SPDX-License-Identifier: MIT
// Damaged copies of real streams: every one is either read exactly or refused, never a crash.
#include <gtest/gtest.h>

#include "nrbf/nrbf.h"
#include "support/sample_graphs.h"
#include "support/sample_schema.h"

namespace nrbf::test {
namespace {

std::vector<uint8_t> SampleBytes(const char* name) {
    auto bytes = WriteGraph(BuildSample(name));
    EXPECT_TRUE(bytes.ok());
    return *bytes;
}

TEST(HostileInputTest, EveryTruncationIsRefused) {
    for (const char* name : {"party", "save"}) {
        const auto bytes = SampleBytes(name);
        const size_t step = bytes.size() > 2000 ? 7 : 1;
        for (size_t length = 0; length < bytes.size(); length += step) {
            const std::span<const uint8_t> prefix(bytes.data(), length);
            ASSERT_FALSE(ReadStream(prefix).ok()) << name << " cut at " << length;
            ASSERT_FALSE(ReadGraph(prefix, sample::SampleSchema()).ok()) << name << " cut at " << length;
        }
    }
}

// Whatever the reader accepts, it can write back unchanged: nothing it keeps is lossy.
TEST(HostileInputTest, AcceptedCorruptionsRoundTrip) {
    const auto original = SampleBytes("shared");
    int accepted = 0;
    for (size_t at = 0; at < original.size(); ++at) {
        for (uint8_t flip :
             {uint8_t{0x00}, uint8_t{0xff}, uint8_t(original[at] ^ 0x01), uint8_t(original[at] ^ 0x80)}) {
            auto bytes = original;
            bytes[at] = flip;
            auto stream = ReadStream(bytes);
            (void)ReadGraph(bytes, sample::SampleSchema());
            if (!stream.ok()) continue;
            ++accepted;
            auto written = WriteStream(*stream);
            ASSERT_TRUE(written.ok()) << written.error().ToString();
            ASSERT_EQ(*written, bytes) << "byte " << at << " set to " << int(flip);
        }
    }
    EXPECT_GT(accepted, 0);  // values inside strings and numbers change without breaking the stream
}

}  // namespace
}  // namespace nrbf::test
