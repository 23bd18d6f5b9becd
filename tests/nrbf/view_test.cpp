// SPDX-License-Identifier: MIT
// Typed access to decoded records: straight-line reads, and errors instead of crashes.
#include <gtest/gtest.h>

#include <functional>

#include "nrbf/nrbf.h"
#include "support/sample_graphs.h"
#include "support/sample_schema.h"

namespace nrbf::test {
namespace {

// Reads one sample graph through View and ArrayView, first with names and types that fit, then
// with requests that do not. The fixture owns the graph and the log, and the views work on both,
// so a wrong access shows up in log_ while the getter still returns a value. BadAccessTest runs
// each table entry on a fresh fixture, so no entry sees an error left by another.
class ViewTest : public ::testing::Test {
protected:
    // Through bytes and back, as a saved game is read.
    ViewTest() : graph_(std::move(*ReadGraph(*WriteGraph(BuildSample("save")), sample::SampleSchema()))) {}

    // Each call starts again at the root but reports to the same log, so one check of log_ covers
    // all the chains in a test.
    View Root() { return View::Root(graph_, log_); }

    Graph graph_;
    ErrorLog log_;
};

TEST_F(ViewTest, ReadsEveryKindOfMember) {
    const View party = Root().GetObject("party");
    EXPECT_EQ(party.className(), "SaveParty");
    EXPECT_EQ(party.GetInt("gold"), 1250);
    EXPECT_EQ(party.GetString("partyCharacter2Name"), "ansel");
    EXPECT_EQ(party.GetArray("formation").Ints()[2], 2);
    EXPECT_EQ(party.GetArray("partyPosition").Floats()[0], 12.5f);

    const ArrayView characters = Root().GetObject("characters").GetArray("characters");
    ASSERT_EQ(characters.size(), 3u);
    const View ansel = characters.Object(1);
    EXPECT_EQ(ansel.GetEnum("characterClassOriginal"), 2);
    // Null and empty are kept apart: spells and items are null, while abilities is an array with
    // no elements.
    EXPECT_TRUE(ansel.GetArray("spells").IsNull());
    EXPECT_TRUE(ansel.GetArray("items").IsNull());
    EXPECT_EQ(ansel.GetArray("abilities").size(), 0u);

    const ArrayView items = characters.Object(2).GetArray("items");
    // A null slot keeps its place, so the ring is at index 1.
    EXPECT_TRUE(items.Object(0).IsNull());
    EXPECT_EQ(items.Object(1).GetString("name"), "Ring");
    EXPECT_TRUE(items.Object(1).GetBool("equipped"));
    EXPECT_EQ(characters.Object(2).GetArray("abilities").Enums()[0], 2);

    const ArrayView visited = Root().GetObject("map").GetArray("mapDatas").Object(0).GetArray("visited");
    EXPECT_EQ(std::vector<uint8_t>(visited.Bools().begin(), visited.Bools().end()),
              (std::vector<uint8_t>{1, 0, 1, 0, 1, 1}));
    const ArrayView saved = Root().GetArray("encounterSavedString");
    EXPECT_EQ(saved.String(4), "opened");
    EXPECT_EQ(saved.String(5), std::nullopt);
    EXPECT_EQ(Root().GetArray("encounterStates").Enums()[2], 2);
    EXPECT_EQ(Root().GetObject("party").GetString("lastShip"), "Gull");
    EXPECT_TRUE(log_.ok()) << log_.first()->ToString();
}

// act throws its result away; the test looks only at what reached the log.
struct BadAccess {
    const char* name;
    std::function<void(const View& root)> act;
};

const BadAccess kBadAccesses[] = {
    {"UnknownMember", [](const View& root) { root.GetInt("gold"); }},
    {"IntAsFloat", [](const View& root) { root.GetObject("party").GetFloat("gold"); }},
    {"ArrayAsRecord", [](const View& root) { root.GetObject("inns"); }},
    {"RecordAsString", [](const View& root) { root.GetString("party"); }},
    {"MemberOfNull",
     [](const View& root) {
         // Object(0) is a null slot, and reaching it is no error, as ReadsEveryKindOfMember shows.
         // The error comes from asking that null record for a member.
         root.GetObject("characters")
             .GetArray("characters")
             .Object(2)
             .GetArray("items")
             .Object(0)
             .GetInt("bonus");
     }},
    {"IndexOutOfRange", [](const View& root) { root.GetArray("encounterNames").String(310); }},
    {"WrongArrayKind", [](const View& root) { root.GetArray("encounterSavedData").Floats(); }},
    {"EnumsAsInts", [](const View& root) { root.GetArray("encounterStates").Ints(); }},
};

class BadAccessTest : public ViewTest, public ::testing::WithParamInterface<BadAccess> {};

TEST_P(BadAccessTest, LogsAnError) {
    GetParam().act(Root());
    // Stops here when nothing was logged, because the next line dereferences first().
    ASSERT_FALSE(log_.ok());
    EXPECT_EQ(log_.first()->code, ErrorCode::kAccess);
}

INSTANTIATE_TEST_SUITE_P(Accesses, BadAccessTest, ::testing::ValuesIn(kBadAccesses),
                         [](const auto& info) { return std::string(info.param.name); });

// All three reads fail, yet each gives a value of its kind: 0, 0.0f and a null view.
TEST_F(ViewTest, KeepsTheFirstErrorAndReturnsNeutralValues) {
    EXPECT_EQ(Root().GetInt("nothing"), 0);
    EXPECT_EQ(Root().GetObject("party").GetFloat("gold"), 0.0f);
    EXPECT_TRUE(Root().GetObject("nothing").IsNull());
    // The first failure asked for "nothing", so the kept message has to mention that name.
    EXPECT_NE(log_.first()->message.find("nothing"), std::string::npos);
}

}  // namespace
}  // namespace nrbf::test
