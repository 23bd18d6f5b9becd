// SPDX-License-Identifier: MIT
#include "runtime/render/occlusion.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

namespace rt {
namespace {

struct CutCase {
    const char* name;
    std::vector<IntRect> covers;
    IntRect expected;
};
void PrintTo(const CutCase& c, std::ostream* os) { *os << c.name; }

class CutAwayTest : public testing::TestWithParam<CutCase> {};

TEST_P(CutAwayTest, LeavesWhatTheCoversDoNotHide) {
    EXPECT_EQ(CutAway({0, 0, 100, 200}, GetParam().covers), GetParam().expected);
}

// A console: a housing over the bottom, a bezel's four bands around the display.
const std::vector<IntRect> kConsole{
    {0, 0, 100, 10}, {0, 0, 8, 120}, {92, 0, 8, 120}, {0, 110, 100, 10}, {0, 120, 100, 80}};

INSTANTIATE_TEST_SUITE_P(
    Cases, CutAwayTest,
    testing::Values(CutCase{"NothingCovers", {}, {0, 0, 100, 200}},
                    CutCase{"BottomBand", {{-5, 150, 200, 60}}, {0, 0, 100, 150}},
                    CutCase{"TopBand", {{0, -10, 100, 30}}, {0, 20, 100, 180}},
                    CutCase{"LeftThenRightBands", {{0, 0, 30, 200}, {70, 0, 30, 200}}, {30, 0, 40, 200}},
                    // The side bands span only what the housing leaves, so they cut once it has.
                    CutCase{"BandsAroundADisplay", kConsole, {8, 10, 84, 100}},
                    CutCase{"NotFromSideToSide", {{0, 150, 99, 50}, {1, 0, 99, 10}}, {0, 0, 100, 200}},
                    CutCase{"InTheMiddle", {{0, 50, 100, 20}, {40, 0, 20, 200}}, {0, 0, 100, 200}},
                    CutCase{"EverythingCovered", {{-1, -1, 102, 202}}, {}},
                    CutCase{"EmptyCoverIgnored", {{0, 0, 0, 200}, {0, 0, 100, 0}}, {0, 0, 100, 200}}),
    [](const testing::TestParamInfo<CutCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace rt
