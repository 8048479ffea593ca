// SPDX-License-Identifier: MIT
#include "engine/Animation/SmoothDamp.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

namespace engine {
namespace {

// Steps SmoothDamp at a fixed 0.02 s and checks the motion as a whole rather than exact positions.
// The caller owns the velocity and hands the same variable back on every step. Vector and scalar
// forms are covered, with still and moving targets, a speed limit and a zero time step.
constexpr float Step = 0.02f;

TEST(SmoothDamp, ReachesAStillTargetWithoutOvershoot)
{
    for (float smoothTime : {0.2f, 1.2f}) {
        Vector3 position(0.0f);
        Vector3 velocity(0.0f);
        const Vector3 target(0.0f, 10.0f, 0.0f);
        float previous = 0.0f;
        // 40 seconds, plenty for the slower smooth time of 1.2 s to settle.
        for (int i = 0; i < 2000; ++i) {
            position = SmoothDamp(position, target, velocity, smoothTime, Step);
            ASSERT_LE(position.y, target.y) << "overshot at step " << i;
            ASSERT_GE(position.y, previous) << "moved back at step " << i;
            previous = position.y;
        }
        EXPECT_NEAR(position.y, target.y, 1e-3f) << smoothTime;
        // Roughly smoothTime to cover most of the way, as a critically damped spring does.
        Vector3 halfway(0.0f);
        Vector3 halfwayVelocity(0.0f);
        // Runs for about one smoothTime, after which 4 to 9 of the 10 units must be covered.
        for (float t = 0.0f; t < smoothTime; t += Step) {
            halfway = SmoothDamp(halfway, target, halfwayVelocity, smoothTime, Step);
        }
        EXPECT_GT(halfway.y, 4.0f);
        EXPECT_LT(halfway.y, 9.0f);
    }
}

TEST(SmoothDamp, FollowsAMovingTargetAndKeepsItsVelocity)
{
    float position = 0.0f;
    float velocity = 0.0f;
    float target = 0.0f;
    for (int i = 0; i < 500; ++i) {
        target += 1.0f * Step; // one unit per second
        position = SmoothDamp(position, target, velocity, 0.3f, Step);
    }
    // A steady chase: the follower keeps the target's speed and trails by a fixed lag.
    EXPECT_NEAR(velocity, 1.0f, 0.01f);
    EXPECT_GT(target - position, 0.0f);
    // The limit is twice the smooth time at one unit per second.
    EXPECT_LT(target - position, 0.6f);
}

TEST(SmoothDamp, MaxSpeedCapsTheStepAndZeroTimeStepChangesNothing)
{
    Vector3 velocity(0.0f);
    Vector3 position(0.0f);
    // At no more than 0.04 units a step, 50 steps cover about 2 of the 100 units, so the limit
    // applies throughout.
    for (int i = 0; i < 50; ++i) {
        Vector3 next = SmoothDamp(position, Vector3(100.0f, 0.0f, 0.0f), velocity, 0.1f, Step, 2.0f);
        EXPECT_LE(glm::length(next - position), 2.0f * Step + 1e-4f);
        position = next;
    }
    // With no time passed, position and velocity must come back exactly equal, whatever the
    // target.
    Vector3 kept = velocity;
    EXPECT_EQ(SmoothDamp(position, Vector3(5.0f), velocity, 0.1f, 0.0f), position);
    EXPECT_EQ(velocity, kept);

    float scalarVelocity = 0.0f;
    float scalar = 0.0f;
    for (int i = 0; i < 50; ++i) {
        float next = SmoothDamp(scalar, -100.0f, scalarVelocity, 0.1f, Step, 3.0f);
        // Moving in the negative direction, so the limit has to hold for the size of the step: 3 *
        // 0.02 = 0.06.
        EXPECT_GE(next - scalar, -3.0f * Step - 1e-4f);
        scalar = next;
    }
}

} // namespace
} // namespace engine
