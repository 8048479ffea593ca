// SPDX-License-Identifier: MIT
#include "engine/Tween/AnimationCurve.h"

#include <gtest/gtest.h>

#include <limits>

namespace engine {
namespace {

TEST(AnimationCurve, HermiteBetweenKeysMatchesHandComputedValues)
{
    // Keys given out of order; spans of width 2 check that tangents are scaled by the span.
    AnimationCurve hill({{4.0f, 0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f, 0.0f}, {2.0f, 1.0f, 1.0f, 1.0f}});
    AnimationCurve steep({{0.0f, 0.0f, 0.0f, 2.0f}, {1.0f, 1.0f, 0.0f, 0.0f}});
    AnimationCurve flat({{0.0f, 0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.0f, 0.0f}});
    struct Case {
        const AnimationCurve* curve;
        float time;
        float expected;
    };
    const Case cases[] = {
        {&flat, 0.25f, 0.15625f},                        // smoothstep 3s^2 - 2s^3
        {&flat, 0.5f, 0.5f},      {&steep, 0.5f, 0.75f}, // 0.125 * 2 + 0.5
        {&hill, 1.0f, 0.25f},                            // 0.5 * 1 - 0.125 * 2 * 1
        {&hill, 2.0f, 1.0f},      {&hill, 3.0f, 0.75f},  // 0.5 * 1 + 0.125 * 2 * 1
        {&hill, -1.0f, 0.0f},                            // held before the first key
        {&hill, 9.0f, 0.0f},                             // and after the last
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(c.curve->Evaluate(c.time), c.expected, 1e-6f) << c.time;
    }
}

TEST(AnimationCurve, DegenerateCurves)
{
    constexpr float infinity = std::numeric_limits<float>::infinity();
    AnimationCurve stepped({{0.0f, 3.0f, 0.0f, infinity}, {1.0f, 5.0f, 0.0f, 0.0f}});
    EXPECT_EQ(stepped.Evaluate(0.99f), 3.0f);
    EXPECT_EQ(stepped.Evaluate(1.0f), 5.0f);
    EXPECT_EQ(AnimationCurve().Evaluate(0.5f), 0.0f);
    EXPECT_EQ(AnimationCurve({{0.5f, 7.0f, 0.0f, 0.0f}}).Evaluate(0.0f), 7.0f);
}

} // namespace
} // namespace engine
