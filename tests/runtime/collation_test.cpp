// SPDX-License-Identifier: MIT
#include "runtime/text/collation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

int Sign(int v) { return v < 0 ? -1 : (v > 0 ? 1 : 0); }

struct Ordered {
    const char* a;
    const char* b;
    int sign;  // of CompareText(a, b)
};

const Ordered kCases[] = {
    {"Goblin", "Goblin", 0},
    {"a", "A", -1},  // lowercase first...
    {"A", "b", -1},  // ...but only once the letters tie
    {"B", "a", 1},
    {"e", "é", -1},  // accents come after the bare letter
    {"é", "f", -1},  // and never outweigh the letters
    {"Eel", "Élan", -1},
    {"Élan", "Emu", -1},
    {"é", "E", 1},  // accents decide before case
    {"é", "É", -1},
    {"resume", "Resume", -1},
    {"Resume", "résumé", -1},
    {"coté", "côte", -1},  // the first accented letter decides
    {"Ärger", "Zorn", -1},
    {"Lodz", "Łódź", -1},  // Latin Extended-A folds as well
    {"Łódź", "Lodzz", -1},
    {"Strasse", "Straße", -1},  // ß reads as "ss"
    {"Straße", "Strasst", -1},
    {"Oeuvre", "Œuvre", -1},
    {"-x", "0", -1},  // punctuation, then digits, then letters
    {"9 lives", "Aardvark", -1},
    {"Goblin King", "Goblins", -1},
    {"Goblin", "Goblin King", -1},  // a prefix comes first
    {"zebra", "Ωmega", -1},         // other scripts after Latin
    {"\xfe", "\xff", -1},           // malformed text still has one order
};

class CollationTest : public ::testing::TestWithParam<Ordered> {};

TEST_P(CollationTest, OrdersBothWays) {
    const Ordered& c = GetParam();
    EXPECT_EQ(Sign(rt::CompareText(c.a, c.b)), c.sign) << c.a << " vs " << c.b;
    EXPECT_EQ(Sign(rt::CompareText(c.b, c.a)), -c.sign) << c.b << " vs " << c.a;
}

INSTANTIATE_TEST_SUITE_P(Pairs, CollationTest, ::testing::ValuesIn(kCases));

TEST(CollationSortTest, SortsAMonsterList) {
    std::vector<std::string> names = {"Zombie", "ogre", "Ogre", "Élémental", "Eel", "Ant", "2-Headed Rat"};
    std::sort(names.begin(), names.end(), rt::TextLess{});
    EXPECT_EQ(names, (std::vector<std::string>{"2-Headed Rat", "Ant", "Eel", "Élémental", "ogre", "Ogre",
                                               "Zombie"}));
}

}  // namespace
