// SPDX-License-Identifier: MIT
// The record writer refuses record trees that no reader could take back.
#include <gtest/gtest.h>

#include <functional>

#include "nrbf/nrbf.h"
#include "support/sample_graphs.h"

namespace nrbf::test {
namespace {

// WriteStream is tested from both sides: a decoded sample must be written back to the same bytes,
// and a record tree with one inconsistency must give kBadGraph. Each bad case edits a newly
// encoded party stream, so edits cannot affect one another. The edits rely on the root class being
// at index 1 and an array at index 2.
Stream PartyStream() { return *EncodeGraph(BuildSample("party")); }

ClassRecord& Root(Stream& s) { return std::get<ClassRecord>(s.records[1].body); }
// Every array in the party sample has three elements, so the length 4 set below disagrees
// whichever array this is.
ArrayRecord& FirstArray(Stream& s) { return *s.records[2].Array(); }

TEST(StreamWriterTest, RoundTripsOurSamples) {
    for (const std::string& name : MirroredSamples()) {
        const auto bytes = *WriteGraph(BuildSample(name));
        auto stream = ReadStream(bytes);
        ASSERT_TRUE(stream.ok()) << stream.error().ToString();
        // Comparing bytes also catches changed ids or record order, which a comparison of graphs
        // could miss.
        EXPECT_EQ(*WriteStream(*stream), bytes) << name;
    }
}

struct BadCase {
    const char* name;
    std::function<void(Stream&)> edit;
};

const BadCase kBadCases[] = {
    {"MissingValue", [](Stream& s) { Root(s).values.pop_back(); }},
    {"RecordForRawMember",
     [](Stream& s) {
         Root(s).values[0] = Record{{}, NullRecord{}};
     }},
    {"RawValueOfOtherType",
     [](Stream& s) {
         // A Single is four bytes like the Int32 it replaces, so only a type check can notice.
         Root(s).values[0] = Record{{}, Primitive::Single(1)};
     }},
    {"RawValueAsRecord",
     [](Stream& s) {
         Root(s).values[1] = Record{{}, Primitive::Int32(1)};
     }},
    {"NoLayout", [](Stream& s) { Root(s).layout = nullptr; }},
    {"RawArrayTooShort", [](Stream& s) { FirstArray(s).raw.pop_back(); }},
    {"ArrayLengthsDisagree", [](Stream& s) { FirstArray(s).lengths = {4}; }},
    {"NullRun256TooLong",
     [](Stream& s) {
         // This record form stores its count in one byte, so 255 is the most it can hold.
         s.records[2].body = NullRecord{RecordType::kObjectNullMultiple256, 300};
     }},
    {"TypedKindOnUntypedLayout",
     [](Stream& s) {
         // Edits a copy, so other holders of the shared layout keep theirs.
         auto layout = std::make_shared<ClassLayout>(*Root(s).layout);
         layout->typed = false;
         Root(s).layout = layout;
     }},
};

class StreamWriterBadTest : public ::testing::TestWithParam<BadCase> {};

TEST_P(StreamWriterBadTest, Refused) {
    Stream stream = PartyStream();
    GetParam().edit(stream);
    auto result = WriteStream(stream);
    ASSERT_FALSE(result.ok());
    EXPECT_EQ(result.error().code, ErrorCode::kBadGraph) << result.error().ToString();
}

INSTANTIATE_TEST_SUITE_P(Records, StreamWriterBadTest, ::testing::ValuesIn(kBadCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace nrbf::test
