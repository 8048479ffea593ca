// SPDX-License-Identifier: MIT
#include "engine/Animation/AnimationClip.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// Builds small clips and samples their tracks directly at chosen times, without an animator. One
// test compares linear with stepped keys, inside the key range and beyond both ends; the other
// checks which way round a rotation blends.
TEST(AnimationClip, SamplesLinearAndStepKeysAndHoldsTheEnds)
{
    AnimationClip clip("clip", 2.0f, false);
    // Given latest first on purpose: sampling must not depend on the order of the keys.
    clip.AddKeys("a", AnimatedProperty::Position, {{1.0f, Vector3(10.0f)}, {0.0f, Vector3(0.0f)}});
    clip.AddKeys("b", AnimatedProperty::Position, {{0.0f, Vector3(0.0f)}, {1.0f, Vector3(10.0f)}},
                 KeyInterpolation::Step);
    const auto& linear = clip.tracks()[0];
    const auto& step = clip.tracks()[1];
    struct Case {
        float seconds;
        float linear;
        float step;
    };
    // At 0.25 s the linear track is a quarter of the way to 10, so 2.5; the stepped one holds 0
    // until the key at 1 s.
    for (const Case& c : {Case{-1.0f, 0.0f, 0.0f}, Case{0.25f, 2.5f, 0.0f}, Case{0.99f, 9.9f, 0.0f},
                          Case{1.0f, 10.0f, 10.0f}, Case{5.0f, 10.0f, 10.0f}}) {
        EXPECT_NEAR(AnimationClip::Sample(linear, c.seconds).x, c.linear, 1e-4f) << c.seconds;
        EXPECT_NEAR(AnimationClip::Sample(step, c.seconds).x, c.step, 1e-4f) << c.seconds;
    }
}

TEST(AnimationClip, RotationKeysTurnTheShortWayRound)
{
    AnimationClip clip("clip", 1.0f, true);
    const Quaternion start = glm::angleAxis(glm::radians(170.0f), Vector3(0, 1, 0));
    // -q is the same rotation as q; stored that way the keys still blend through 180, not through 0.
    const Quaternion end = -glm::angleAxis(glm::radians(-170.0f), Vector3(0, 1, 0));
    clip.AddRotationKeys("a", {{0.0f, start}, {1.0f, end}});
    // From 170 to -170 degrees is 20 degrees by way of 180, or 340 by way of 0, so halfway must be
    // 180.
    const Quaternion middle = AnimationClip::SampleRotation(clip.tracks()[0], 0.5f);
    // The absolute value accepts both q and -q, which are the same rotation.
    EXPECT_NEAR(std::abs(glm::dot(middle, glm::angleAxis(glm::radians(180.0f), Vector3(0, 1, 0)))), 1.0f,
                1e-4f);
}

} // namespace
} // namespace engine
