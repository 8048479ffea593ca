// SPDX-License-Identifier: MIT
#include "engine/Core/Numeric.h"
#include "engine/Core/Random.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Numeric, RoundsHalvesToEven)
{
    struct Case {
        double value;
        double rounded;
    };
    // A tie goes to the even neighbour: 0.5 gives 0, while 1.5 and 2.5 both give 2. The last two
    // values lie just beside a tie and go to the nearest integer.
    for (Case c : {Case{0.5, 0}, Case{1.5, 2}, Case{2.5, 2}, Case{-0.5, 0}, Case{-1.5, -2}, Case{2.4999, 2},
                   Case{2.5001, 3}}) {
        EXPECT_EQ(RoundHalfEven(c.value), c.rounded) << c.value;
    }
}

TEST(Numeric, ClampAppliesMinThenMax)
{
    struct Case {
        int value, min, max, result;
    };
    // The order shows when the bounds cross: -5 is raised to 0 and then cut to -2, whereas
    // applying the max first would end at 0.
    for (Case c : {Case{5, 0, 10, 5}, Case{-1, 0, 10, 0}, Case{11, 0, 10, 10},
                   // max below min: the max wins, whichever side the value is on
                   Case{-5, 0, -2, -2}, Case{5, 0, -2, -2}}) {
        EXPECT_EQ(ClampMinThenMax(c.value, c.min, c.max), c.result);
    }
}

TEST(Random, IntegerRangeExcludesUpperEndAndFloatIncludesBoth)
{
    Random::Seed(7);
    bool sawMin = false;
    // The fixed seed makes the run repeatable, and 2000 draws over 3, 4 and 5 are plenty for the
    // lower end to turn up.
    for (int i = 0; i < 2000; ++i) {
        int n = Random::Range(3, 6);
        EXPECT_GE(n, 3);
        EXPECT_LT(n, 6);
        sawMin |= n == 3;
        float f = Random::Range(1.0f, 2.0f);
        EXPECT_GE(f, 1.0f);
        EXPECT_LE(f, 2.0f);
    }
    EXPECT_TRUE(sawMin);
    // An empty integer range yields its lower bound.
    EXPECT_EQ(Random::Range(4, 4), 4);
}

TEST(Random, SameSeedGivesSameSequence)
{
    Random::Seed(42);
    int a = Random::Range(0, 1000000);
    Random::Seed(42);
    EXPECT_EQ(Random::Range(0, 1000000), a);
}

} // namespace
} // namespace engine
