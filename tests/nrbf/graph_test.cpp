// SPDX-License-Identifier: MIT
// Building graphs in code, and how they are laid out as records.
#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

#include "nrbf/nrbf.h"
#include "support/sample_graphs.h"
#include "support/sample_schema.h"

namespace nrbf::test {
namespace {

// Checks the graph builder and the records it is encoded into. Misuse of the builder is not
// reported by the call itself but kept in the graph as a build error, and writing the graph then
// fails with kBadGraph. Other tests encode sample graphs and inspect ids, runs of nulls and boxed
// enums in the resulting stream. The last one compares two ways of filling a NodeList, which must
// read alike.
struct Misuse {
    const char* name;
    std::function<void(Graph&, NodeId item)> act;
};

const Misuse kMisuses[] = {
    {"UnknownClass", [](Graph& g, NodeId) { g.NewObject("SaveDragon"); }},
    {"UnknownMember", [](Graph& g, NodeId item) { g.SetInt(item, "weight", 3); }},
    {"WrongKind", [](Graph& g, NodeId item) { g.SetFloat(item, "charges", 1); }},
    {"EnumForInt", [](Graph& g, NodeId item) { g.SetEnum(item, "charges", 1); }},
    {"RecordOfOtherClass",
     [](Graph& g, NodeId) {
         // Both objects are fine alone; only the link is wrong. Neither hangs from the root, yet
         // the graph must still become unwritable, so it is not enough to check what the root
         // reaches.
         const NodeId party = g.NewObject("SaveParty");
         g.SetNode(party, "formation", g.NewObject("SaveItem"));
     }},
    {"ArrayOfOtherKind", [](Graph& g, NodeId item) { g.SetNode(item, "name", g.NewInt32Array({1})); }},
    {"StringArrayHoldsRecord", [](Graph& g, NodeId item) { g.NewStringArray({item}); }},
    {"RecordArrayHoldsOtherClass", [](Graph& g, NodeId item) { g.NewObjectArray("SaveShip", {item}); }},
    {"SetOnAString", [](Graph& g, NodeId) { g.SetInt(g.NewString("x"), "charges", 1); }},
    {"RootNotARecord", [](Graph& g, NodeId) { g.SetRoot(g.NewString("x")); }},
};

class GraphMisuseTest : public ::testing::TestWithParam<Misuse> {};

TEST_P(GraphMisuseTest, MakesTheGraphUnwritable) {
    Graph graph(sample::SampleSchema());
    const NodeId item = graph.NewObject("SaveItem");
    graph.SetRoot(item);
    // Writing succeeds before the misuse, so the later failure is due to the act alone.
    ASSERT_TRUE(WriteGraph(graph).ok());
    GetParam().act(graph, item);
    ASSERT_TRUE(graph.build_error().has_value());
    EXPECT_EQ(WriteGraph(graph).error().code, ErrorCode::kBadGraph);
}

INSTANTIATE_TEST_SUITE_P(Builder, GraphMisuseTest, ::testing::ValuesIn(kMisuses),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(GraphTest, NeedsARoot) {
    Graph graph(sample::SampleSchema());
    // The object is valid but SetRoot is not called, which leaves the writer with nowhere to
    // start.
    graph.NewObject("SaveItem");
    EXPECT_EQ(WriteGraph(graph).error().code, ErrorCode::kBadGraph);
}

TEST(GraphTest, InternedStringsAreSharedAndNewOnesAreNot) {
    Graph graph(sample::SampleSchema());
    // Equal text gives the same node when interned, while NewString makes a separate node on each
    // call.
    EXPECT_EQ(graph.InternString("a"), graph.InternString("a"));
    EXPECT_NE(graph.NewString("a"), graph.NewString("a"));
}

// The formatter's id counter: one id per lookup, except a lookup of the object looked up last.
TEST(GraphTest, IdsFollowTheFormattersCounter) {
    Stream stream = *EncodeGraph(BuildSample("party"));
    const auto& party = std::get<ClassRecord>(stream.records[1].body);
    EXPECT_EQ(party.id, 1);
    // The library takes the id straight after the root's, which is why the first string below gets
    // 3.
    EXPECT_EQ(stream.records[1].libraries.at(0).id, 2);
    EXPECT_EQ(std::get<StringRecord>(party.values[1].body).id, 3);  // "NULL"
    EXPECT_EQ(std::get<Reference>(party.values[2].body).idRef, 3);  // the same "NULL", asked twice in a row
    // Members 3 to 6 refer to ids 4 to 7. The null in member 7 uses up no id, so member 10 gets 8.
    for (int member : {3, 4, 5, 6})
        EXPECT_EQ(std::get<Reference>(party.values[member].body).idRef, member + 1);
    EXPECT_TRUE(std::holds_alternative<NullRecord>(party.values[7].body));
    EXPECT_EQ(std::get<Reference>(party.values[10].body).idRef, 8);
    EXPECT_EQ(stream.records[2].Array()->kind, RecordType::kArraySinglePrimitive);
}

TEST(GraphTest, NullRunsAndEnumsAsTheFormatterWritesThem) {
    Stream stream = *EncodeGraph(BuildSample("save"));
    std::vector<RecordType> kinds;
    const ArrayRecord* states = nullptr;
    for (const Record& r : stream.records) {
        const ArrayRecord* a = r.Array();
        // The length counts every null, while elements counts records, so 310 against fewer than
        // 100 picks the array written with runs. A second match would append its kinds and fail
        // the comparison.
        if (a && a->kind == RecordType::kArraySingleString && a->lengths[0] == 310 &&
            a->elements.size() < 100) {
            for (const Record& e : a->elements) kinds.push_back(e.Type());
        }
        if (a && a->element.className == "EncounterState") states = a;
    }
    using R = RecordType;
    // Four of the six records stand for one element each, so the two runs share the other 306.
    // ObjectNullMultiple256 keeps its count in one byte; a run beyond 255 needs
    // ObjectNullMultiple.
    EXPECT_EQ(kinds, (std::vector<R>{R::kBinaryObjectString, R::kObjectNullMultiple256, R::kMemberReference,
                                     R::kObjectNull, R::kBinaryObjectString, R::kObjectNullMultiple}));
    // Stops here if the loop found no enum array, before the pointer is used.
    ASSERT_NE(states, nullptr);
    EXPECT_EQ(states->kind, RecordType::kBinaryArray);
    const auto& first = std::get<ClassRecord>(states->elements[0].body);
    const auto& second = std::get<ClassRecord>(states->elements[1].body);
    // Boxed enum values get negative ids. The first carries the full class layout, and the second
    // only names the first's id as its metadata.
    EXPECT_LT(first.id, 0);
    EXPECT_EQ(first.kind, RecordType::kClassWithMembersAndTypes);
    EXPECT_EQ(second.kind, RecordType::kClassWithId);
    EXPECT_EQ(second.metadataId, first.id);
}

// Element by element or in runs, the list reads back the same nulls at the same places.
TEST(NodeListTest, RunsOfNullsStandForTheirNulls) {
    constexpr NodeId n = kNoNode;
    const std::vector<NodeId> elements = {n, n, 7, n, n, n, 8, 9, n};
    NodeList runs;
    runs.AppendNulls(2);
    runs.Append(7);
    // One null by run, one by Append and one by run must merge into the three nulls between 7 and
    // 8.
    runs.AppendNulls(1);
    runs.Append(n);
    runs.AppendNulls(1);
    runs.Append(8);
    runs.Append(9);
    // An empty run must add no element and no visit.
    runs.AppendNulls(0);
    runs.Append(n);
    for (const NodeList& list : {NodeList(elements), runs}) {
        ASSERT_EQ(list.size(), elements.size());
        for (size_t i = 0; i < elements.size(); ++i) EXPECT_EQ(list[i], elements[i]) << i;
        EXPECT_EQ(list.present(), (std::vector<NodeId>{7, 8, 9}));
        std::vector<std::pair<NodeId, size_t>> visited;
        list.ForEachRun([&](NodeId node, size_t count) { visited.emplace_back(node, count); });
        // Neighbouring nulls come as one visit with their count, other nodes singly: 2+1+3+1+1+1
        // makes the 9 elements.
        const std::vector<std::pair<NodeId, size_t>> merged = {{n, 2}, {7, 1}, {n, 3},
                                                               {8, 1}, {9, 1}, {n, 1}};
        EXPECT_EQ(visited, merged);
    }
}

}  // namespace
}  // namespace nrbf::test
