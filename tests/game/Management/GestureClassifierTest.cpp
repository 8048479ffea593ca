// SPDX-License-Identifier: MIT
#include "game/Management/GestureClassifier.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using engine::Vector2;

// Checks how a touch is sorted into tap, press or swipe, and how a swipe's angle is rounded to one
// of eight directions. Classify takes the start and end of a touch as position and time, and gives
// a direction for swipes alone. DirectionForAngle and RoundDirection are tested directly, with an
// angle in degrees and with a screen vector. Name turns a kind into text so that a failed
// comparison prints a word.
const char* Name(GestureKind kind)
{
    switch (kind) {
    case GestureKind::Tap:
        return "Tap";
    case GestureKind::Press:
        return "Press";
    case GestureKind::Swipe:
        return "Swipe";
    }
    return "?";
}

TEST(GestureClassifier, KindAtTheDistanceAndTimeBorders)
{
    struct Case {
        Vector2 lift;
        float duration;
        GestureKind kind;
    };
    // Distance is decided first: from 30 px on the touch is a swipe, whatever its duration. Below
    // that, time decides, with 0.25 s already a press. The last case moves (21, 21), which falls
    // just short, and its 0.3 s make it a press.
    const Case cases[] = {
        {{129, 200}, 0.1f, GestureKind::Tap},    // 29 px, short
        {{129, 200}, 0.25f, GestureKind::Press}, // exactly the long-press time
        {{100, 200}, 0.2499f, GestureKind::Tap}, {{100, 200}, 3.0f, GestureKind::Press},
        {{130, 200}, 0.1f, GestureKind::Swipe}, // exactly 30 px
        {{118, 224}, 5.0f, GestureKind::Swipe}, // 30 px on a slant (18, 24), slow: still a swipe
        {{100, 170}, 0.0f, GestureKind::Swipe},  {{121, 221}, 0.3f, GestureKind::Press}, // 29.7 px
    };
    const Vector2 origin{100, 200};
    for (const Case& c : cases) {
        Gesture gesture = GestureClassifier::Classify(origin, 1.0f, c.lift, 1.0f + c.duration);
        EXPECT_STREQ(Name(gesture.kind), Name(c.kind))
            << c.lift.x << "," << c.lift.y << " after " << c.duration;
    }
}

TEST(GestureClassifier, SwipeCarriesItsUnitAndRoundedDirection)
{
    Gesture up = GestureClassifier::Classify({10, 10}, 0.0f, {10, 90}, 0.5f);
    EXPECT_EQ(up.rounded, Vector2(0, 1)) << "screen y grows upwards";
    EXPECT_EQ(up.direction, Vector2(0, 1));

    // The length is 50, so the unit direction is (-30/50, -40/50). Its angle is about 233 degrees,
    // inside the diagonal sector from 202.5 to 247.5.
    Gesture slant = GestureClassifier::Classify({0, 0}, 0.0f, {-30, -40}, 0.1f);
    EXPECT_EQ(slant.rounded, Vector2(-1, -1));
    EXPECT_NEAR(slant.direction.x, -0.6f, 1e-6f);
    EXPECT_NEAR(slant.direction.y, -0.8f, 1e-6f);

    // Just short of a swipe, the finger moved but the touch carries no direction: listeners that read
    // one from a tap or a press would turn the pet towards a slip of the finger.
    for (float duration : {0.1f, 0.5f}) {
        Gesture moved = GestureClassifier::Classify({0, 0}, 0.0f, {0, 29.9f}, duration);
        EXPECT_NE(moved.kind, GestureKind::Swipe) << duration;
        EXPECT_EQ(moved.direction, Vector2(0, 0)) << duration;
        EXPECT_EQ(moved.rounded, Vector2(0, 0)) << duration;
    }
}

TEST(GestureClassifier, SectorBordersGoToTheAxis)
{
    struct Case {
        float degrees; // a / 45 is degrees / 45
        Vector2 expected;
    };
    // Sectors are 45 degrees wide and centred on multiples of 45. A border such as 67.5 / 45 = 1.5
    // goes to the even neighbour, 2, which is an axis. 359.9 rounds to 8 and has to wrap round to
    // sector 0.
    const Case cases[] = {
        {0.0f, {1, 0}},    {22.5f, {1, 0}},   {22.51f, {1, 1}},  {45.0f, {1, 1}},    {67.49f, {1, 1}},
        {67.5f, {0, 1}},   {112.5f, {0, 1}},  {157.5f, {-1, 0}}, {202.5f, {-1, 0}},  {247.5f, {0, -1}},
        {292.5f, {0, -1}}, {315.0f, {1, -1}}, {337.5f, {1, 0}},  {337.49f, {1, -1}}, {359.9f, {1, 0}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GestureClassifier::DirectionForAngle(c.degrees), c.expected) << c.degrees;
    }
}

TEST(GestureClassifier, RoundDirectionOfScreenVectors)
{
    constexpr float radians30 = 30.0f / 57.29578f;
    struct Case {
        Vector2 delta;
        Vector2 expected;
    };
    // (10, 25) lies at about 68.2 degrees, past the 67.5 border, and goes to the axis; (10, 24)
    // lies at about 67.4 and stays diagonal. The cosine and sine pair shows that length does not
    // matter.
    const Case cases[] = {
        {{50, 0}, {1, 0}},    {{std::cos(radians30), std::sin(radians30)}, {1, 1}},
        {{40, 40}, {1, 1}},   {{0, 40}, {0, 1}},
        {{-40, 40}, {-1, 1}}, {{-40, 0}, {-1, 0}},
        {{-40, -1}, {-1, 0}}, {{-40, -40}, {-1, -1}},
        {{0, -40}, {0, -1}},  {{40, -40}, {1, -1}},
        {{40, -1}, {1, 0}},   {{10, 25}, {0, 1}},
        {{25, 10}, {1, 0}},   {{10, 24}, {1, 1}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GestureClassifier::RoundDirection(c.delta), c.expected) << c.delta.x << "," << c.delta.y;
    }
}

} // namespace
