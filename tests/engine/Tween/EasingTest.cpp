// SPDX-License-Identifier: MIT
#include "engine/Tween/Easing.h"

#include <gtest/gtest.h>

#include <cmath>

namespace engine {
namespace {

TEST(Easing, EndsAreExactAndMidpointsMatchTheirFormulas)
{
    struct Case {
        Ease ease;
        float t;
        float expected;
    };
    // The in-out rows are taken a quarter of the way in from either end, because the midpoint is
    // 0.5 for every symmetric curve. InOutQuad at 0.25 gives 2 * 0.25^2 = 0.125, and at 0.75 it
    // gives 1 - 0.125 = 0.875.
    const Case cases[] = {
        {Ease::Linear, 0.3f, 0.3f},
        {Ease::InSine, 0.5f, 1.0f - std::sqrt(0.5f)},
        {Ease::OutSine, 0.5f, std::sqrt(0.5f)},
        {Ease::InOutSine, 0.5f, 0.5f},
        {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InOutQuad, 0.75f, 0.875f},
        {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InOutCubic, 0.25f, 0.0625f},
        // the back curves dip below 0 and overshoot past 1 by the same amount
        {Ease::InBack, 0.5f, -0.0876975f},
        {Ease::OutBack, 0.5f, 1.0876975f},
        {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::OutElastic, 0.5f, 1.015625f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.ease));
        EXPECT_EQ(Easing::Evaluate(c.ease, 0.0f), 0.0f);
        EXPECT_EQ(Easing::Evaluate(c.ease, 1.0f), 1.0f);
        // Times outside 0 to 1 are held at the ends, also for the back and elastic curves, which
        // leave the 0 to 1 range in between.
        EXPECT_EQ(Easing::Evaluate(c.ease, -0.5f), 0.0f);
        EXPECT_EQ(Easing::Evaluate(c.ease, 1.5f), 1.0f);
        EXPECT_NEAR(Easing::Evaluate(c.ease, c.t), c.expected, 1e-5f);
    }
}

TEST(Easing, UnnamedEasingIsTheDefaultAndACurveReplacesIt)
{
    EXPECT_FLOAT_EQ(Easing().Evaluate(0.5f), Easing::Evaluate(Easing::defaultEase, 0.5f));
    // The last key is 2, so a curve need not end at 1 as the named easings do. With flat tangents
    // the middle is 2 * 0.5 = 1.
    Easing byCurve(AnimationCurve({{0.0f, 0.0f, 0.0f, 0.0f}, {1.0f, 2.0f, 0.0f, 0.0f}}));
    EXPECT_FLOAT_EQ(byCurve.Evaluate(0.5f), 1.0f);
    EXPECT_FLOAT_EQ(byCurve.Evaluate(1.0f), 2.0f);
}

} // namespace
} // namespace engine
