// SPDX-License-Identifier: MIT
// Decoding checks every record against the schema and refuses what does not fit.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <limits>

#include "nrbf/nrbf.h"
#include "support/sample_graphs.h"
#include "support/sample_schema.h"

namespace nrbf::test {
namespace {

// Takes one well-formed sample stream, spoils either the schema or the records, and expects
// DecodeGraph to refuse it with a given error code. Two tables drive this: one holds schema
// factories run against an untouched stream, the other holds edits to the stream run against the
// untouched sample schema. The remaining tests work on small graphs and cover decode options, very
// long runs of nulls, array limits, cycles and long chains. Several go through bytes as well as
// records, so the reader and writer are exercised together with the decoder.
Stream SaveStream() {
    auto stream = EncodeGraph(BuildSample("save"));
    EXPECT_TRUE(stream.ok());
    return std::move(*stream);
}

// Record 0 is the header and record 1 the root object. The result is a reference, so an edit
// through it changes the stream itself.
ClassRecord& Root(Stream& s) { return std::get<ClassRecord>(s.records[1].body); }

// Gives a record a layout of its own, changed by edit.
void EditLayout(ClassRecord& record, const std::function<void(ClassLayout&)>& edit) {
    // The copy is edited and then swapped in, so another record that points at the old layout
    // keeps it unchanged.
    auto layout = std::make_shared<ClassLayout>(*record.layout);
    edit(*layout);
    record.layout = layout;
}

// Works only while the member holds a reference; std::get throws for a value written inline. Read
// the id before overwriting that member.
int32_t IdOfMember(Stream& s, int member) { return std::get<Reference>(Root(s).values[member].body).idRef; }

// Looks at top-level records only, not at those nested in members or arrays. Callers dereference
// the result at once, so the id must exist, and the pointer does not outlive an insertion into or
// removal from s.records.
Record* RecordWithId(Stream& s, int32_t id) {
    for (Record& r : s.records) {
        if (r.ObjectId() == id) return &r;
    }
    return nullptr;
}

// RenamedLibrary and the MissingClass case rebuild the schema from this list, and look each name
// up without a null check. A class added to the sample schema has to be added here too, or the
// rebuilt schemas will lack it.
const char* const kClasses[] = {"SaveState", "SaveParty", "SaveCharacters", "SaveCharacter", "SaveItem",
                                "SaveMap",   "SaveShip",  "SaveMapData",    "SaveInn"};

// The sample schema under another library name.
std::shared_ptr<const Schema> RenamedLibrary(const std::string& library) {
    auto schema = std::make_shared<Schema>(library);
    for (const char* cls : kClasses) schema->Add(cls, sample::SampleSchema()->Find(cls)->members);
    return schema;
}

// The sample schema with the members of one class edited.
std::function<std::shared_ptr<const Schema>()> Edited(const std::string& cls,
                                                      std::function<void(std::vector<MemberDef>&)> edit) {
    // Returns a factory, so the schema is built when a test asks for it and not while the static
    // table is being initialised. The captures are by value because the arguments are gone by
    // then.
    return [cls, edit] {
        auto schema = std::make_shared<Schema>(*sample::SampleSchema());
        // This is a copy of the member list, so the edit cannot reach the shared sample schema.
        auto members = schema->Find(cls)->members;
        edit(members);
        schema->Add(cls, std::move(members));
        return std::shared_ptr<const Schema>(schema);
    };
}

std::function<std::shared_ptr<const Schema>()> Retyped(const std::string& cls, const std::string& member,
                                                       MemberType type) {
    // A member name that matches nothing leaves the schema as it was, and the case then fails
    // because decoding succeeds.
    return Edited(cls, [member, type](std::vector<MemberDef>& members) {
        for (MemberDef& m : members) {
            if (m.name == member) m.type = type;
        }
    });
}

struct SchemaCase {
    // Becomes the suffix of the test's name, so it must be unique in its table and made of
    // letters, digits or underscores.
    const char* name;
    std::function<std::shared_ptr<const Schema>()> schema;
};

const SchemaCase kSchemaCases[] = {
    {"RenamedMember", Edited("SaveItem", [](auto& m) { m[2].name = "charge"; })},
    {"ReorderedMembers", Edited("SaveItem", [](auto& m) { std::swap(m[2], m[3]); })},
    {"ExtraMember", Edited("SaveItem",
                           [](auto& m) {
                               // Only the schema gains this member; the stream's class record
                               // still lists one fewer.
                               m.push_back({"weight", type::Int32()});
                           })},
    {"MissingMember", Edited("SaveItem", [](auto& m) { m.pop_back(); })},
    {"ChangedKind", Retyped("SaveItem", "charges", type::Single())},
    {"StringAsStringArray", Retyped("SaveInn", "name", type::StringArray())},
    {"BooleanArrayAsInt32Array", Retyped("SaveMapData", "visited", type::Int32Array())},
    {"EnumAsRecord", Retyped("SaveCharacter", "characterClass", type::Object("SaveItem"))},
    {"RecordArrayAsEnumArray", Retyped("SaveMap", "ships", type::EnumArray("SaveShip"))},
    {"EnumOfOtherName", Retyped("SaveState", "encounterStates", type::EnumArray("State"))},
    {"MissingClass",
     [] {
         auto schema = std::make_shared<Schema>(sample::kLibrary);
         for (const char* cls : kClasses) {
             // The std::string makes this a comparison of text; two const char pointers would be
             // compared by address.
             if (std::string(cls) != "SaveInn") schema->Add(cls, sample::SampleSchema()->Find(cls)->members);
         }
         return std::shared_ptr<const Schema>(schema);
     }},
    {"OtherLibrary", [] { return RenamedLibrary("Other, Version=0.0.0.0"); }},
};

class SchemaMismatchTest : public ::testing::TestWithParam<SchemaCase> {};

TEST_P(SchemaMismatchTest, Refused) {
    // The stream is intact here, so a refusal can only come from the schema the factory builds.
    auto result = DecodeGraph(SaveStream(), GetParam().schema());
    ASSERT_FALSE(result.ok());
    EXPECT_EQ(result.error().code, ErrorCode::kSchemaMismatch) << result.error().ToString();
}

INSTANTIATE_TEST_SUITE_P(Schemas, SchemaMismatchTest, ::testing::ValuesIn(kSchemaCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct StreamCase {
    const char* name;
    // Changes the records in memory, after encoding, so a case can hold contents that the graph
    // builder would not produce.
    std::function<void(Stream&)> edit;
    ErrorCode expected;
};

const StreamCase kStreamCases[] = {
    {"NamespacedClass",
     [](Stream& s) { EditLayout(Root(s), [](ClassLayout& l) { l.name = "Game.SaveState"; }); },
     ErrorCode::kSchemaMismatch},
    {"SystemClass",
     [](Stream& s) {
         // The kind and the library id change together, because a system class record carries no
         // library id.
         Root(s).kind = RecordType::kSystemClassWithMembersAndTypes;
         EditLayout(Root(s), [](ClassLayout& l) { l.libraryId = 0; });
     },
     ErrorCode::kSchemaMismatch},
    {"SelfReference",
     [](Stream& s) {
         // Id 1 is the root itself, so the reference resolves and the refusal is about the class
         // found there. The 999 cases below fail earlier, at the lookup.
         Root(s).values[0] = Record{{}, Reference{1}};
     },
     ErrorCode::kSchemaMismatch},
    {"RecordOfOtherClass",
     [](Stream& s) {
         // Borrows the id of the object in member 1, which exists but has a class that member 0
         // does not accept.
         Root(s).values[0] = Record{{}, Reference{IdOfMember(s, 1)}};
     },
     ErrorCode::kSchemaMismatch},
    {"StringForRecord",
     [](Stream& s) {
         Root(s).values[0] = Record{{}, StringRecord{-99, "x"}};
     },
     ErrorCode::kSchemaMismatch},
    {"ArrayOfOtherKind", [](Stream& s) { Root(s).values[6] = Root(s).values[3]; },
     ErrorCode::kSchemaMismatch},
    {"NullInEnumArray",
     [](Stream& s) {
         // The root only refers to the array, which is a top-level record of its own, so it is
         // found by id before its element can be replaced.
         auto& states = *RecordWithId(s, IdOfMember(s, 4))->Array();
         states.elements[0] = Record{{}, NullRecord{}};
     },
     ErrorCode::kSchemaMismatch},
    {"Int64Enum",
     [](Stream& s) {
         auto& states = *RecordWithId(s, IdOfMember(s, 4))->Array();
         auto& boxed = std::get<ClassRecord>(states.elements[0].body);
         // The declared type and the value below both become Int64. The record then agrees with
         // itself, and the schema is the only thing it contradicts.
         EditLayout(boxed, [](ClassLayout& l) { l.members[0].type.primitive = PrimitiveType::kInt64; });
         boxed.values[0] = Record{{}, Primitive::FromBits(PrimitiveType::kInt64, 0)};
     },
     ErrorCode::kSchemaMismatch},
    {"DanglingReference",
     [](Stream& s) {
         Root(s).values[0] = Record{{}, Reference{999}};
     },
     ErrorCode::kDanglingReference},
    {"MissingRoot", [](Stream& s) { std::get<Header>(s.records[0].body).rootId = 999; },
     ErrorCode::kDanglingReference},
    {"NoMessageEnd", [](Stream& s) { s.records.pop_back(); }, ErrorCode::kInvalidRecord},
    {"ReferenceAtTopLevel",
     [](Stream& s) {
         // The last record is the message end, so inserting one place before it keeps the stream
         // properly closed.
         s.records.insert(s.records.end() - 1, Record{{}, Reference{1}});
     },
     ErrorCode::kSchemaMismatch},
};

class StreamMismatchTest : public ::testing::TestWithParam<StreamCase> {};

TEST_P(StreamMismatchTest, Refused) {
    // Each case gets a newly encoded stream, so one edit cannot leak into the next.
    Stream stream = SaveStream();
    GetParam().edit(stream);
    auto result = DecodeGraph(stream, sample::SampleSchema());
    ASSERT_FALSE(result.ok());
    EXPECT_EQ(result.error().code, GetParam().expected) << result.error().ToString();
}

INSTANTIATE_TEST_SUITE_P(Streams, StreamMismatchTest, ::testing::ValuesIn(kStreamCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DecoderTest, RootClassAndLibraryName) {
    DecodeOptions options;
    // SaveParty is a class the schema knows, but the stream's root is a SaveState.
    options.rootClass = "SaveParty";
    EXPECT_EQ(DecodeGraph(SaveStream(), sample::SampleSchema(), options).error().code,
              ErrorCode::kSchemaMismatch);
    options.rootClass = "SaveState";
    EXPECT_TRUE(DecodeGraph(SaveStream(), sample::SampleSchema(), options).ok());
    // Like the runtime, only the library's simple name counts, in any case.
    EXPECT_TRUE(DecodeGraph(SaveStream(), RenamedLibrary("nrbfINTEROP, Version=9.9.9.9")).ok());
}

// A stream that holds one SaveInn whose patron list is a run of nulls.
Stream InnWithNulls(int32_t count) {
    Graph graph(sample::SampleSchema());
    const NodeId inn = graph.NewObject("SaveInn");
    // A single null is enough to make the encoder emit the array record, which is then patched to
    // the wanted length without building that many elements.
    graph.SetNode(inn, "characters", graph.NewStringArray({kNoNode}));
    graph.SetRoot(inn);
    Stream stream = *EncodeGraph(graph);
    auto& array = *stream.records[2].Array();
    // The length and the run's count must agree: for 11, lengths is {11} and elements holds one
    // record standing for 11 nulls.
    array.lengths = {count};
    array.elements = {Record{{}, NullRecord{RecordType::kObjectNullMultiple, count}}};
    return stream;
}

// A run of nulls is a few bytes however long; decoding it must cost no more.
TEST(DecoderTest, NullRunsCostNothingPerNull) {
    // This is 2147483647, so even one byte per null would take about 2 GB.
    const int32_t longest = std::numeric_limits<int32_t>::max();
    const auto bytes = *WriteStream(InnWithNulls(longest));
    auto graph = ReadGraph(bytes, sample::SampleSchema());
    ASSERT_TRUE(graph.ok()) << graph.error().ToString();
    ErrorLog log;
    const ArrayView patrons = View::Root(*graph, log).GetArray("characters");
    EXPECT_EQ(patrons.size(), static_cast<size_t>(longest));
    // The last valid index. A null reads as no string and, as the log check below shows, is not an
    // error.
    EXPECT_EQ(patrons.String(longest - 1), std::nullopt);
    EXPECT_TRUE(patrons.NonNullStrings().empty());
    EXPECT_TRUE(log.ok());
    // Getting the same bytes back shows that the run is still written as one run after passing
    // through the graph.
    EXPECT_EQ(*WriteGraph(*graph), bytes);
    EXPECT_TRUE(DecodeGraph(InnWithNulls(longest), sample::SampleSchema()).ok());
}

TEST(DecoderTest, ArraysLongerThanTheReadersLimitAreRefusedWithItsReason) {
    DecodeOptions options;
    // The limit is inclusive: 10 elements pass and 11 are refused.
    options.maxArrayLength = 10;
    options.maxArrayLengthReason = "an inn has ten beds";
    EXPECT_TRUE(DecodeGraph(InnWithNulls(10), sample::SampleSchema(), options).ok());
    // Covers both ways in, from records and from bytes, since the options have to take effect in
    // each.
    for (const auto& refused : {DecodeGraph(InnWithNulls(11), sample::SampleSchema(), options),
                                ReadGraph(*WriteStream(InnWithNulls(11)), sample::SampleSchema(), options)}) {
        ASSERT_FALSE(refused.ok());
        EXPECT_EQ(refused.error().code, ErrorCode::kLimitExceeded);
        EXPECT_THAT(refused.error().message,
                    ::testing::HasSubstr("11 elements, more than 10: an inn has ten beds"));
    }
    // Primitive arrays too: the limit is about what the reader's records hold, not about nulls.
    options.maxArrayLength = 2;
    EXPECT_EQ(DecodeGraph(SaveStream(), sample::SampleSchema(), options).error().code,
              ErrorCode::kLimitExceeded);
}

std::shared_ptr<const Schema> ChainSchema() {
    auto schema = std::make_shared<Schema>("Chain");
    // The next member has the type of its own class, which is what allows a cycle or a chain of
    // any length.
    schema->Add("Link", {{"label", type::Int32()}, {"next", type::Object("Link")}});
    return schema;
}

// Needs a length of at least 1, since front and back are taken from the list of links.
Graph Chain(int length, bool closed) {
    Graph graph(ChainSchema());
    std::vector<NodeId> links;
    for (int i = 0; i < length; ++i) {
        links.push_back(graph.NewObject("Link"));
        graph.SetInt(links.back(), "label", i);
    }
    // The links all exist before they are joined. For length 3 this sets 0 to 1 and 1 to 2;
    // closing adds 2 to 0, otherwise the last next stays unset.
    for (int i = 0; i + 1 < length; ++i) graph.SetNode(links[i], "next", links[i + 1]);
    if (closed) graph.SetNode(links.back(), "next", links.front());
    graph.SetRoot(links.front());
    return graph;
}

// Where the schema's classes refer to themselves, cycles are data and must survive.
TEST(DecoderTest, CyclesOfASelfReferringSchema) {
    auto graph = ReadGraph(*WriteGraph(Chain(3, true)), ChainSchema());
    ASSERT_TRUE(graph.ok()) << graph.error().ToString();
    ErrorLog log;
    const View third = View::Root(*graph, log).GetObject("next").GetObject("next");
    EXPECT_EQ(third.GetInt("label"), 2);
    // From label 2 the first step returns to the root, label 0, and the second reaches label 1.
    EXPECT_EQ(third.GetObject("next").GetObject("next").GetInt("label"), 1);
    EXPECT_TRUE(log.ok());
}

// Code that recursed once per link would go 200000 calls deep, in the writer as well as in the
// reader.
TEST(DecoderTest, LongChainsCostNoStack) {
    const int length = 200000;
    auto graph = ReadGraph(*WriteGraph(Chain(length, false)), ChainSchema());
    ASSERT_TRUE(graph.ok()) << graph.error().ToString();
    // Each link is one node; labels are plain values and add none.
    EXPECT_EQ(graph->size(), static_cast<size_t>(length));
}

}  // namespace
}  // namespace nrbf::test
