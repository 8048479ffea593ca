// SPDX-License-Identifier: MIT
#include "TweenFixture.h"

#include "engine/Core/Random.h"
#include "engine/Scene/Transform.h"

#include <glm/gtc/epsilon.hpp>

#include <algorithm>

namespace engine::test {
namespace {

// Compares each component on its own with a tolerance of 1e-4 and prints the actual vector on
// failure.
void ExpectNear(Vector3 actual, Vector3 expected)
{
    EXPECT_TRUE(glm::all(glm::epsilonEqual(actual, expected, 1e-4f)))
        << actual.x << ", " << actual.y << ", " << actual.z;
}

TEST_F(TweenTest, PositionAndAxisTweensMoveTheSpaceTheyName)
{
    struct Case {
        const char* name;
        // A plain function pointer is enough because the lambdas in the table capture nothing.
        TweenHandle (*start)(Transform*);
        // World position expected at the end, also for the local tweens: local (1, 2, 0) under the
        // parent at x = 10 ends at (11, 2, 0).
        Vector3 world;
    };
    // The parent stands at (10, 0, 0); the child starts at its origin, with y = 2 set by someone else.
    const Case cases[] = {
        {"world", [](Transform* t) { return Tweens::Move(t, Vector3(1, 2, 0), 0.5f); }, {1, 2, 0}},
        {"local", [](Transform* t) { return Tweens::MoveLocal(t, Vector3(1, 2, 0), 0.5f); }, {11, 2, 0}},
        {"world x", [](Transform* t) { return Tweens::MoveX(t, 1.0f, 0.5f); }, {1, 2, 0}},
        {"local z", [](Transform* t) { return Tweens::MoveZ(t, 3.0f, 0.5f, Space::Local); }, {10, 2, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Transform* parent = GameObject::Create("parent")->transform();
        parent->position(Vector3(10, 0, 0));
        Transform* child = GameObject::Create("child", parent)->transform();
        child->localPosition(Vector3(0, 2, 0));
        c.start(child);
        // 15 frames at 30 per second are the full 0.5 seconds, so the tween has ended when the
        // position is read.
        Frame(15);
        ExpectNear(child->position(), c.world);
    }
}

TEST_F(TweenTest, AxisTweensOnOneObjectRunSideBySide)
{
    Transform* hopper = GameObject::Create("hopper")->transform();
    Tweens::MoveX(hopper, 4.0f, 0.4f);
    Tweens::MoveZ(hopper, -2.0f, 0.4f);
    // Two hops of 0.2 seconds, 6 frames each, span the same 12 frames as the x and z tweens. All
    // three write one position, so each must leave the other axes as it finds them.
    Tweens::NewSequence().Append(Tweens::MoveY(hopper, 1.0f, 0.2f)).Append(Tweens::MoveY(hopper, 0.0f, 0.2f));
    Frame(6);
    // The first child ends exactly on frame 6, so the top of the hop is met without a tolerance.
    EXPECT_EQ(hopper->position().y, 1.0f);
    EXPECT_GT(hopper->position().x, 0.0f);
    EXPECT_LT(hopper->position().z, 0.0f);
    Frame(6);
    EXPECT_EQ(hopper->position(), Vector3(4, 0, -2));
}

TEST_F(TweenTest, RotationTurnsTheShorterWayAboutY)
{
    struct Case {
        float from;
        float to;
        float halfway;
    };
    // The first two rows cross 0 in both directions. The third turns by 179 degrees, just under
    // the half turn at which neither way is shorter, so its middle is 90 + 89.5 = 179.5.
    for (Case c : {Case{350, 10, 0}, Case{10, 350, 0}, Case{90, 270 - 1, 179.5f}, Case{0, 90, 45}}) {
        SCOPED_TRACE(c.from);
        Transform* pet = GameObject::Create("pet")->transform();
        pet->eulerAngles(Vector3(0, c.from, 0));
        Tweens::Rotate(pet, Vector3(0, c.to, 0), 10 * frame).SetEase(Ease::Linear);
        Frame(5);
        float y = pet->eulerAngles().y;
        // The distance is measured around the circle: a reading of 359.99 against 0 gives 359.99
        // here, and the smaller of that and 360 - 359.99 is 0.01.
        float off = std::fmod(std::abs(y - c.halfway) + 360.0f, 360.0f);
        EXPECT_LT(std::min(off, 360.0f - off), 0.05f) << y;
        Frame(5);
        Quaternion end = pet->rotation();
        Quaternion wanted = QuaternionFromEuler(Vector3(0, c.to, 0));
        // A quaternion and its negative are the same rotation, so the sign of the dot product is
        // dropped; 1 means that the two rotations agree.
        EXPECT_NEAR(std::abs(glm::dot(end, wanted)), 1.0f, 1e-6f);
    }
}

TEST_F(TweenTest, ScaleToUniformValue)
{
    Transform* room = GameObject::Create("room")->transform();
    room->localScale(Vector3(0.0f));
    bool shown = false;
    Tweens::Scale(room, 1.0f, 0.3f).OnComplete([&] { shown = true; });
    // Nine frames make up the 0.3 seconds; growing from a scale of zero must still end on exactly
    // 1.
    Frame(9);
    EXPECT_EQ(room->localScale(), Vector3(1.0f));
    EXPECT_TRUE(shown);
}

TEST_F(TweenTest, CurveEasingFollowsTheAuthoredKeys)
{
    // A rise to 1 by the middle, with a flat top, and back to 0: a hop authored as keys.
    AnimationCurve hop({{0.0f, 0.0f, 0.0f, 0.0f}, {0.5f, 1.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f, 0.0f}});
    Transform* cake = GameObject::Create("cake")->transform();
    Tweens::MoveY(cake, 4.0f, 20 * frame).SetEase(hop);
    Frame(5); // t = 0.25: halfway through the first span, smoothstep gives 0.5
    // The curve's value is used as the progress from 0 to 4, so 0.5 puts the cake at 2.
    EXPECT_NEAR(cake->position().y, 2.0f, 1e-4f);
    Frame(5);
    EXPECT_NEAR(cake->position().y, 4.0f, 1e-4f);
    Frame(10);
    // The last key is 0, so the tween finishes at its start value and not at the 4 it was given.
    EXPECT_EQ(cake->position().y, 0.0f);
}

TEST_F(TweenTest, ShakeFadesOutAndEndsBackWhereItStarted)
{
    // A fixed seed makes the shake the same on every run, which the comparisons of peaks below
    // depend on.
    Random::Seed(11);
    Transform* camera = GameObject::Create("camera")->transform();
    Vector3 origin(2, 5, -7);
    camera->localPosition(origin);
    float strength = 3.0f;
    TweenHandle shake =
        Tweens::ShakePosition(camera, {.duration = 1.0f, .strength = strength, .vibrato = 10});
    std::vector<float> reach;
    // The 30 frames cover the whole second; entry i holds the distance from the origin after frame
    // i + 1.
    for (int i = 0; i < 30; ++i) {
        Frame(1);
        reach.push_back(glm::length(camera->localPosition() - origin));
    }
    // The largest distance in a half-open range of frames: last itself is not included, so
    // peak(20, 29) leaves out the final frame, when the camera is back at the origin.
    auto peak = [&](int first, int last) {
        return *std::max_element(reach.begin() + first, reach.begin() + last);
    };
    EXPECT_LE(peak(0, 30), strength + 1e-4f);
    EXPECT_GT(peak(0, 10), peak(10, 20));
    EXPECT_GT(peak(10, 20), peak(20, 29));
    EXPECT_EQ(camera->localPosition(), origin);
    EXPECT_FALSE(shake.IsActive());

    // Without fading, the far points keep their full reach to the end.
    Tweens::ShakePosition(camera, {.duration = 1.0f, .strength = strength, .vibrato = 10, .fadeOut = false});
    // The second shake also starts from the origin, because the first one ended exactly there.
    reach.clear();
    for (int i = 0; i < 30; ++i) {
        Frame(1);
        reach.push_back(glm::length(camera->localPosition() - origin));
    }
    // Only entries 20 to 26 are searched, as the last frames are when even a shake that does not
    // fade has to return to the origin.
    EXPECT_NEAR(peak(20, 27), strength, 1e-3f);
    EXPECT_EQ(camera->localPosition(), origin);
}

} // namespace
} // namespace engine::test
