// SPDX-License-Identifier: MIT
#include "runtime/core/random.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>

namespace {

// The seeded source draws what GCC's distributions draw, so every seeded run, script and recording
// made on the desktop plays the same in the browser build.
TEST(SeededRandom, DrawsAsGccDistributionsDo) {
#if !defined(__GLIBCXX__)
    GTEST_SKIP() << "holds the draws to libstdc++'s own";
#else
    // These take in a single value, negative bounds and all of int, whose width of 4294967295 does
    // not fit an int.
    const std::pair<int, int> ranges[] = {{0, 0},  {1, 20}, {0, 100}, {-5, 5}, {0, 1000}, {INT_MIN, INT_MAX},
                                          {-7, -3}};
    for (const auto& [min, max] : ranges) {
        // Equal seeds keep the two engines in step: a draw that took a different number of engine
        // outputs would shift the ones after it and fail there.
        std::mt19937_64 mine(11), theirs(11);
        std::uniform_int_distribution<int> distribution(min, max);
        for (int k = 0; k < 2000; ++k) ASSERT_EQ(rt::UniformInt(mine, min, max), distribution(theirs)) << min;
    }
    const std::pair<float, float> spans[] = {
        {0, 1}, {-2.5f, 3}, {0, std::nextafter(1.0f, 2.0f)}, {10, 10.5f}};
    for (const auto& [min, max] : spans) {
        std::mt19937_64 mine(5), theirs(5);
        std::uniform_real_distribution<float> distribution(min, max);
        for (int k = 0; k < 2000; ++k)
            ASSERT_EQ(rt::UniformFloat(mine, min, max), distribution(theirs)) << min;
    }
#endif
}

TEST(SeededRandom, StaysInItsRange) {
    rt::SeededRandom random(3);
    for (int k = 0; k < 1000; ++k) {
        const int n = random.Range(-3, 4);
        EXPECT_GE(n, -3);
        // Range leaves its upper bound out, while RangeFloat is allowed to return it.
        EXPECT_LT(n, 4);
        const float f = random.RangeFloat(0.5f, 1.5f);
        EXPECT_GE(f, 0.5f);
        EXPECT_LE(f, 1.5f);
    }
    // An empty or reversed range gives its first argument instead of failing.
    EXPECT_EQ(random.Range(5, 5), 5);
    EXPECT_EQ(random.RangeFloat(2, 1), 2);
}

}  // namespace
