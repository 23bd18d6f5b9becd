// SPDX-License-Identifier: MIT
// A corpus of malformed streams: each must give its error, none may crash or hang.
#include <gtest/gtest.h>

#include <functional>

#include "nrbf/stream_reader.h"
#include "support/stream_bytes.h"

namespace nrbf::test {
namespace {

using Make = std::function<void(StreamBytes&)>;

// Each corpus entry pairs a function that writes a byte stream with the error code the reader must
// report for it. The parameterised test builds the bytes, passes them to ReadStream and compares
// the code, so a case also pins which check fires first. StringMember, TopLevel and Nested wrap a
// fragment in the valid bytes that must precede it. A last test feeds small well-formed streams
// through the same path, so a reader that refused everything would not pass.
struct Case {
    const char* name;
    Make make;
    ErrorCode expected;
};

// The header, a library and a class with one String member, whose value the case writes.
Make StringMember(Make value) {
    // Captured by value, because the lambda is kept in a table and runs after this function has
    // returned.
    return [value](StreamBytes& s) {
        s.Header().Library().ClassHead(1, 1, {});
        value(s);
    };
}

// Adds no end record: a case that needs one writes it itself, and the others stop at their defect.
Make TopLevel(Make record) {
    return [record](StreamBytes& s) {
        s.Header();
        record(s);
    };
}

// Inline records nested depth deep: each class holds the next one in an Object member.
Make Nested(int depth, bool close = false) {
    return [depth, close](StreamBytes& s) {
        s.Header(10).Library();
        // A class head leaves its one member unwritten, so the next head becomes that member's
        // value. Ids count up from the root: depth 40 uses 10 to 49.
        for (int i = 0; i < depth; ++i) s.ClassHead(10 + i, 2, {});
        // A null record fills the innermost member. Without it the stream just stops, so kTooDeep
        // must be reported before the missing bytes are noticed.
        if (close) s.U8(10).End();
    };
}

// Huge counts are backed by a few bytes, so kTruncated is expected without first allocating for
// 0x7fffffff entries. In ArrayOf2To32Elements, 0x10000 * 0x10000 is 2^32, which wraps to 0 in 32
// bits and would pass as an empty array. NullRunPastEnd puts three nulls into an array of two.
const Case kCases[] = {
    {"Empty", [](StreamBytes&) {}, ErrorCode::kTruncated},
    {"HeaderOnly", TopLevel([](StreamBytes&) {}), ErrorCode::kTruncated},
    {"TruncatedInt", TopLevel([](StreamBytes& s) {
         // Only two of the four bytes of the Int32 id are present.
         s.U8(6).Raw({1, 0});
     }),
     ErrorCode::kTruncated},
    {"NoHeader", [](StreamBytes& s) { s.End(); }, ErrorCode::kInvalidRecord},
    {"Version2", [](StreamBytes& s) { s.Header(1, 2).End(); }, ErrorCode::kUnsupported},
    {"UnknownRecordType", TopLevel([](StreamBytes& s) { s.U8(0x20); }), ErrorCode::kInvalidRecord},
    {"RemotingRecord", TopLevel([](StreamBytes& s) { s.U8(21); }), ErrorCode::kInvalidRecord},
    {"SecondHeader", TopLevel([](StreamBytes& s) { s.Header(); }), ErrorCode::kInvalidRecord},
    {"ReferenceAtTopLevel", TopLevel([](StreamBytes& s) { s.U8(9).I32(1); }), ErrorCode::kInvalidRecord},
    {"EndInsideArray", TopLevel([](StreamBytes& s) { s.U8(16).I32(1).I32(1).End(); }),
     ErrorCode::kInvalidRecord},
    {"NullRunAsMember", StringMember([](StreamBytes& s) { s.U8(13).U8(2).End(); }),
     ErrorCode::kInvalidRecord},
    {"InvalidBinaryType", [](StreamBytes& s) { s.Header().Library().ClassHead(1, 8, {}); },
     ErrorCode::kInvalidType},
    {"PrimitiveCode4", [](StreamBytes& s) { s.Header().Library().ClassHead(1, 0, {4}); },
     ErrorCode::kInvalidType},
    {"PrimitiveString", [](StreamBytes& s) { s.Header().Library().ClassHead(1, 0, {18}); },
     ErrorCode::kInvalidType},
    {"PrimitiveNull", [](StreamBytes& s) { s.Header().Library().ClassHead(1, 7, {17}); },
     ErrorCode::kInvalidType},
    {"BooleanTwo", [](StreamBytes& s) { s.Header().Library().ClassHead(1, 0, {1}).U8(2).End(); },
     ErrorCode::kInvalidType},
    {"InvalidArrayShape", TopLevel([](StreamBytes& s) { s.U8(7).I32(1).U8(6); }), ErrorCode::kInvalidType},
    {"DuplicateId", TopLevel([](StreamBytes& s) { s.U8(6).I32(1).Str("a").U8(6).I32(1).Str("b"); }),
     ErrorCode::kInvalidId},
    {"IdZero", TopLevel([](StreamBytes& s) { s.U8(6).I32(0).Str("a"); }), ErrorCode::kInvalidId},
    {"LibraryIdNegative", TopLevel([](StreamBytes& s) { s.Library(-1); }), ErrorCode::kInvalidId},
    {"LibraryIdReused", TopLevel([](StreamBytes& s) { s.U8(6).I32(2).Str("a").Library(2); }),
     ErrorCode::kInvalidId},
    {"UnknownMetadataId", TopLevel([](StreamBytes& s) { s.U8(1).I32(1).I32(9); }), ErrorCode::kInvalidId},
    {"UndefinedLibrary", TopLevel([](StreamBytes& s) { s.U8(5).I32(1).Str("C").I32(0).I32(7); }),
     ErrorCode::kInvalidId},
    {"DanglingReference", StringMember([](StreamBytes& s) { s.U8(9).I32(99).End(); }),
     ErrorCode::kDanglingReference},
    {"RootMissing", [](StreamBytes& s) { s.Header(5).U8(6).I32(1).Str("a").End(); },
     ErrorCode::kDanglingReference},
    {"RootIdZero", [](StreamBytes& s) { s.Header(0).U8(6).I32(1).Str("a").End(); },
     ErrorCode::kDanglingReference},
    {"ReferenceToZero", StringMember([](StreamBytes& s) { s.U8(9).I32(0).End(); }),
     ErrorCode::kDanglingReference},
    {"RootIsLibrary", [](StreamBytes& s) { s.Header(2).Library().U8(6).I32(1).Str("a").End(); },
     ErrorCode::kDanglingReference},
    {"NegativeMemberCount", TopLevel([](StreamBytes& s) { s.U8(5).I32(1).Str("C").I32(-1); }),
     ErrorCode::kInvalidLength},
    {"HugeMemberCount", TopLevel([](StreamBytes& s) { s.U8(5).I32(1).Str("C").I32(0x7fffffff).Str("a"); }),
     ErrorCode::kTruncated},
    {"HugePrimitiveArray", TopLevel([](StreamBytes& s) { s.U8(15).I32(1).I32(0x7fffffff).U8(8).I32(0); }),
     ErrorCode::kTruncated},
    {"NegativeArrayLength", TopLevel([](StreamBytes& s) { s.U8(17).I32(1).I32(-1); }),
     ErrorCode::kInvalidLength},
    {"NullRunPastEnd", TopLevel([](StreamBytes& s) { s.U8(17).I32(1).I32(2).U8(13).U8(3); }),
     ErrorCode::kInvalidLength},
    {"NullRunOfZero", TopLevel([](StreamBytes& s) { s.U8(17).I32(1).I32(2).U8(13).U8(0); }),
     ErrorCode::kInvalidLength},
    {"NegativeNullRun", TopLevel([](StreamBytes& s) { s.U8(17).I32(1).I32(2).U8(14).I32(-4); }),
     ErrorCode::kInvalidLength},
    {"ArrayRankZero", TopLevel([](StreamBytes& s) { s.U8(7).I32(1).U8(2).I32(0); }),
     ErrorCode::kInvalidLength},
    {"ArrayRank33", TopLevel([](StreamBytes& s) { s.U8(7).I32(1).U8(2).I32(33); }),
     ErrorCode::kInvalidLength},
    {"SingleArrayRank2", TopLevel([](StreamBytes& s) { s.U8(7).I32(1).U8(0).I32(2); }),
     ErrorCode::kInvalidLength},
    {"ArrayOf2To32Elements",
     TopLevel([](StreamBytes& s) { s.U8(7).I32(1).U8(2).I32(2).I32(0x10000).I32(0x10000).U8(0).U8(8); }),
     ErrorCode::kInvalidLength},
    {"PrefixOfSixBytes", TopLevel([](StreamBytes& s) {
         // Each prefix byte carries seven bits and a continuation flag. Five bytes already cover
         // 32 bits, yet the fifth 0xff asks for a sixth.
         s.U8(6).I32(1).Raw({0xff, 0xff, 0xff, 0xff, 0xff, 1});
     }),
     ErrorCode::kInvalidString},
    {"OverlongPrefix", TopLevel([](StreamBytes& s) {
         // Two bytes spell length 0, which the single byte 0x00 can hold.
         s.U8(6).I32(1).Raw({0x80, 0x00});
     }),
     ErrorCode::kInvalidString},
    {"PrefixAbove2To31", TopLevel([](StreamBytes& s) {
         // Five bytes are allowed, but the value is not: 28 one bits plus 0x0f << 28 give
         // 0xffffffff, beyond a signed 32-bit length.
         s.U8(6).I32(1).Raw({0xff, 0xff, 0xff, 0xff, 0x0f});
     }),
     ErrorCode::kInvalidString},
    {"StringBeyondEnd", TopLevel([](StreamBytes& s) {
         // The prefix is well formed and promises ten bytes where two follow, so this is
         // truncation and not a bad string.
         s.U8(6).I32(1).Raw({10, 'a', 'b'});
     }),
     ErrorCode::kTruncated},
    {"Utf8BadContinuation", TopLevel([](StreamBytes& s) {
         // 0xc3 opens a two-byte sequence, whose second byte must lie in 0x80 to 0xbf.
         s.U8(6).I32(1).Raw({2, 0xc3, 0x28});
     }),
     ErrorCode::kInvalidString},
    {"Utf8Surrogate", TopLevel([](StreamBytes& s) {
         // Decodes to 0xd800, the first surrogate, which UTF-8 may not encode.
         s.U8(6).I32(1).Raw({3, 0xed, 0xa0, 0x80});
     }),
     ErrorCode::kInvalidString},
    {"Utf8Overlong", TopLevel([](StreamBytes& s) {
         // Decodes to 0x2f, a slash, which has to be written as one byte.
         s.U8(6).I32(1).Raw({2, 0xc0, 0xaf});
     }),
     ErrorCode::kInvalidString},
    {"Utf8AboveUnicode", TopLevel([](StreamBytes& s) {
         // Decodes to 0x110000, one past the last code point, 0x10ffff.
         s.U8(6).I32(1).Raw({4, 0xf4, 0x90, 0x80, 0x80});
     }),
     ErrorCode::kInvalidString},
    {"Utf8InClassName", TopLevel([](StreamBytes& s) {
         // Names must be checked like string values; 0xff occurs nowhere in UTF-8.
         s.U8(5).I32(1).Raw({1, 0xff});
     }),
     ErrorCode::kInvalidString},
    {"CharOfFourBytes", TopLevel([](StreamBytes& s) {
         // Valid UTF-8 for U+1F600, but that takes two UTF-16 units and a Char holds one.
         s.U8(15).I32(1).I32(1).U8(3).Raw({0xf0, 0x9f, 0x98, 0x80});
     }),
     ErrorCode::kInvalidString},
    {"DuplicateMemberName",
     TopLevel([](StreamBytes& s) { s.U8(5).I32(1).Str("C").I32(2).Str("a").Str("a"); }),
     ErrorCode::kInvalidRecord},
    {"TrailingBytes", [](StreamBytes& s) { s.Header().U8(6).I32(1).Str("a").End().U8(0); },
     ErrorCode::kTrailingBytes},
    {"Nested40", Nested(40), ErrorCode::kTooDeep},
    {"Nested100000", Nested(100000), ErrorCode::kTooDeep},
};

class ReaderErrorTest : public ::testing::TestWithParam<Case> {};

TEST_P(ReaderErrorTest, GivesItsError) {
    StreamBytes s;
    GetParam().make(s);
    const auto bytes = s.Take();
    auto result = ReadStream(bytes);
    // Must stop here on success, since the next line reads the error.
    ASSERT_FALSE(result.ok());
    EXPECT_EQ(result.error().code, GetParam().expected) << result.error().ToString();
}

// Names become part of the test name, so they must be unique and use only letters and digits.
INSTANTIATE_TEST_SUITE_P(Corpus, ReaderErrorTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ReaderTest, AcceptsTheSmallestStreams) {
    // These sit near limits the corpus tests from the other side: 299 nulls and one string exactly
    // fill an array of 300, and 31 nested classes are accepted where 40 are too deep.
    const Make valid[] = {
        [](StreamBytes& s) { s.Header().U8(6).I32(1).Str("").End(); },
        [](StreamBytes& s) { s.Header().Library().ClassHead(1, 0, {8}).I32(7).End(); },
        [](StreamBytes& s) { s.Header().U8(17).I32(1).I32(300).U8(14).I32(299).U8(6).I32(2).Str("é").End(); },
        Nested(31, true),
    };
    for (const Make& make : valid) {
        StreamBytes s;
        make(s);
        const auto bytes = s.Take();
        auto result = ReadStream(bytes);
        // The message is evaluated only when the expectation fails, so error() is not called on a
        // good result.
        EXPECT_TRUE(result.ok()) << result.error().ToString();
    }
}

}  // namespace
}  // namespace nrbf::test
