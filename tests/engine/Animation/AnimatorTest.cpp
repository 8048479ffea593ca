// SPDX-License-Identifier: MIT
#include "engine/Animation/Animator.h"

#include "base/LogCapture.h"
#include "engine/Animation/AnimationClip.h"
#include "engine/Animation/AnimatorController.h"
#include "engine/App/Application.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Transform.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// Runs an Animator on a small pet inside the real frame loop and checks the transforms it moves,
// not just its states. The fixture builds the pet, its clips and a controller; a Driver component
// passes the flags set by a test to the animator during Update, and the animator must act on them
// in the same frame. Further tests cover unknown parameters, clip events and, on a model of its
// own, the fade between two poses.
constexpr float Frame = 1.0f / 30.0f;

// Sets its animator's parameters from Update, as the game's model components do.
class Driver : public Component {
public:
    bool walking = false;
    bool die = false;

protected:
    void Update() override
    {
        auto* animator = gameObject()->GetComponent<Animator>();
        // Written every frame, because the bool describes a lasting condition, unlike the trigger
        // below.
        animator->SetBool("IsWalking", walking);
        if (die) {
            animator->SetTrigger("Die");
            // Cleared at once, so one request from a test sets the trigger exactly once.
            die = false;
        }
    }
};

class AnimatorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Application::Reset();
        pet = GameObject::Create("pet");
        GameObject* body = GameObject::Create("Body", pet->transform());
        head = GameObject::Create("Head", body->transform())->transform();
        // The rest position, which the head must return to when no clip moves it.
        head->localPosition(Vector3(0.0f, 1.0f, 0.0f));

        // Walking bobs the head up and down once per half second and steps at the middle of the clip.
        auto walk = std::make_shared<AnimationClip>("Walk", 0.5f, true);
        // Finds the head by its bare name although it sits below Body; the Stun clip names it by
        // path instead.
        walk->AddKeys("Head", AnimatedProperty::Position,
                      {{0.0f, Vector3(0.0f, 1.0f, 0.0f)},
                       {0.25f, Vector3(0.0f, 1.2f, 0.0f)},
                       {0.5f, Vector3(0.0f, 1.0f, 0.0f)}});
        walk->AddEvent(0.5f, "StepAudio");
        auto stun = std::make_shared<AnimationClip>("Stun", 1.0f, false);
        stun->AddFunction("Body/Head", AnimatedProperty::Rotation,
                          [](float t) { return Vector3(0.0f, 0.0f, 90.0f * t); });

        auto controller = std::make_shared<AnimatorController>();
        controller->AddBool("IsWalking").AddTrigger("Die");
        // A state may have no clip; the parts then stay at rest.
        controller->AddState("Idle", nullptr);
        controller->AddState("Walk", walk);
        controller->AddState("Stun", stun);
        controller->AddTransition("Idle", "Walk", {AnimatorCondition::If("IsWalking", true)});
        controller->AddTransition("Walk", "Idle", {AnimatorCondition::If("IsWalking", false)});
        controller->AddAnyStateTransition("Stun", {AnimatorCondition::Trigger("Die")});

        animator = pet->AddComponent<Animator>();
        animator->controller(controller);
        driver = pet->AddComponent<Driver>();
    }
    void TearDown() override { Application::Reset(); }

    GameObject* pet = nullptr;
    Transform* head = nullptr;
    Animator* animator = nullptr;
    Driver* driver = nullptr;
};

TEST_F(AnimatorTest, FollowsParametersWrittenInUpdateAndPosesTheParts)
{
    Application::StepFrame(Frame);
    EXPECT_TRUE(animator->IsInState("Idle"));

    driver->walking = true;
    Application::StepFrame(Frame);
    EXPECT_TRUE(animator->IsInState("Walk")) << "the write of this frame's Update counts this frame";
    EXPECT_TRUE(animator->GetCurrentStateInfo().IsName("Walk"));
    Application::StepFrames(6, Frame); // 7/30 s into the state: near the top of the bob at 0.25 s
    // Between the keys at 0 and 0.25 s the head is at 1 + 0.2 * 0.233 / 0.25, about 1.19. Had the
    // frame that entered the state not counted, it would be 1.16 and fail the tolerance.
    EXPECT_NEAR(head->localPosition().y, 1.2f, 0.02f);

    driver->walking = false;
    Application::StepFrame(Frame);
    EXPECT_TRUE(animator->IsInState("Idle"));
    EXPECT_EQ(head->localPosition(), Vector3(0.0f, 1.0f, 0.0f)) << "a part no clip moves goes back to rest";

    driver->die = true;
    // 15 frames are half a second, so the turn of 90 degrees per second reaches 45. One frame is
    // worth 3 degrees, so the tolerance of 2 catches a slip of a single frame.
    Application::StepFrames(15, Frame);
    EXPECT_TRUE(animator->IsInState("Stun"));
    EXPECT_NEAR(head->localEulerAngles().z, 45.0f, 2.0f) << "posed by a function of time, found by path";
    EXPECT_FALSE(animator->IsInState("Idle"));
}

TEST_F(AnimatorTest, IgnoresParametersItLacksAndSaysSoOnce)
{
    // Has to exist before the first unknown parameter is used, since each name is reported just
    // once.
    LogCapture log;
    for (int i = 0; i < 5; ++i) {
        animator->SetBool("IsFlying", true);
        animator->SetTrigger("Interact");
    }
    Application::StepFrames(3, Frame);
    EXPECT_TRUE(animator->IsInState("Idle"));
    // Ten calls with two unknown names give two lines, one per name.
    EXPECT_EQ(log.lines().size(), 2u);
    EXPECT_TRUE(log.Contains("Animator: \"pet\" has no parameter \"IsFlying\""));
}

TEST_F(AnimatorTest, ClipEventReachesTheModelOncePerLoop)
{
    int steps = 0;
    // The subscription is kept in a local for the whole test; the handler writes to steps, which
    // is declared earlier and so outlives it.
    Subscription listening = animator->onAnimationEvent.Add([&steps](const std::string& name) {
        if (name == "StepAudio") {
            ++steps;
        }
    });
    driver->walking = true;
    Application::StepFrames(60, Frame); // two seconds of a half-second loop
    EXPECT_EQ(steps, 4);

    animator->enabled(false);
    // One more second would add two loops, and so two events, if the animator were still running.
    Application::StepFrames(30, Frame);
    EXPECT_EQ(steps, 4) << "a disabled animator plays nothing";
}

TEST(AnimatorCrossFade, BlendsTheOldPoseIntoTheNewOverTheTransition)
{
    // This test does not use the fixture, so it resets the application itself at both ends.
    Application::Reset();
    GameObject* model = GameObject::Create("model");
    Transform* arm = GameObject::Create("Arm", model->transform())->transform();
    auto up = std::make_shared<AnimationClip>("Up", 1.0f, true);
    // One key per clip makes each pose constant, 1 and -1, so the arm's height shows the blend
    // weight directly.
    up->AddKeys("Arm", AnimatedProperty::Position, {{0.0f, Vector3(0.0f, 1.0f, 0.0f)}});
    auto down = std::make_shared<AnimationClip>("Down", 1.0f, true);
    down->AddKeys("Arm", AnimatedProperty::Position, {{0.0f, Vector3(0.0f, -1.0f, 0.0f)}});
    auto controller = std::make_shared<AnimatorController>();
    controller->AddBool("Down");
    controller->AddState("Up", up);
    controller->AddState("Down", down);
    // No exit time is needed; the last value makes the fade last 0.4 s, four of the 0.1 s frames
    // below.
    controller->AddTransition("Up", "Down", {AnimatorCondition::If("Down", true)}, false, 1.0f, 0.4f);
    auto* animator = model->AddComponent<Animator>();
    animator->controller(controller);

    Application::StepFrame(0.1f);
    EXPECT_FLOAT_EQ(arm->localPosition().y, 1.0f);
    animator->SetBool("Down", true);
    // The frame that starts the fade already counts: 0.1 of 0.4 s is a quarter, and a quarter of
    // the way from 1 to -1 is 0.5. The next frame reaches half, which is 0.
    Application::StepFrame(0.1f);
    EXPECT_TRUE(animator->IsInState("Down")) << "the new state is current from the start of the fade";
    EXPECT_NEAR(arm->localPosition().y, 0.5f, 1e-4f) << "a quarter of the way through the fade";
    Application::StepFrame(0.1f);
    EXPECT_NEAR(arm->localPosition().y, 0.0f, 1e-4f);
    // Four frames of fade in all, so only the new pose is left.
    Application::StepFrames(2, 0.1f);
    EXPECT_FLOAT_EQ(arm->localPosition().y, -1.0f) << "the fade has ended";
    Application::Reset();
}

} // namespace
} // namespace engine
