// SPDX-License-Identifier: MIT
#include "runtime/render/occlusion.h"

#include <gtest/gtest.h>

#include <algorithm>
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

// The pixels of a 100 x 200 area the rectangles paint, for comparing regions however they are cut up.
std::vector<int> Painted(const std::vector<IntRect>& rects) {
    std::vector<int> count(100 * 200, 0);
    for (const IntRect& r : rects)
        for (int y = std::max(r.y, 0); y < std::min(r.y + r.h, 200); ++y)
            for (int x = std::max(r.x, 0); x < std::min(r.x + r.w, 100); ++x) ++count[y * 100 + x];
    return count;
}

struct UncoveredCase {
    const char* name;
    std::vector<IntRect> covers;
};
void PrintTo(const UncoveredCase& c, std::ostream* os) { *os << c.name; }

class UncoveredTest : public testing::TestWithParam<UncoveredCase> {};

// Every pixel of the area is in exactly one part when no cover hides it, and in none when one does.
TEST_P(UncoveredTest, PartsTileWhatNoCoverHides) {
    const IntRect area{0, 0, 100, 200};
    const std::vector<int> hidden = Painted(GetParam().covers);
    const std::vector<int> parts = Painted(Uncovered(area, GetParam().covers));
    for (size_t i = 0; i < parts.size(); ++i) ASSERT_EQ(parts[i], hidden[i] ? 0 : 1) << "pixel " << i;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UncoveredTest,
    testing::Values(UncoveredCase{"NothingCovers", {}}, UncoveredCase{"InTheMiddle", {{40, 50, 20, 30}}},
                    UncoveredCase{"Overlapping", {{10, 10, 50, 50}, {30, 30, 60, 100}, {0, 190, 100, 10}}},
                    UncoveredCase{"Console", kConsole}, UncoveredCase{"BeyondTheArea", {{-20, -20, 30, 300}}},
                    UncoveredCase{"EverythingCovered", {{-1, -1, 102, 202}}},
                    UncoveredCase{"EmptyCover", {{50, 50, 0, 10}}}),
    [](const testing::TestParamInfo<UncoveredCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace rt
