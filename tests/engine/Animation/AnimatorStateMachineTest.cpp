// SPDX-License-Identifier: MIT
#include "engine/Animation/AnimatorStateMachine.h"

#include "engine/Animation/AnimationClip.h"
#include "engine/Animation/AnimatorController.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

using Condition = AnimatorCondition;

// A small pet-like machine: idle, walking on a bool, a jump on a trigger that returns by exit time,
// and a death from any state.
std::shared_ptr<AnimatorController> PetController()
{
    auto controller = std::make_shared<AnimatorController>();
    controller->AddBool("IsWalking").AddTrigger("Jump").AddTrigger("Die");
    controller->AddState("Idle", std::make_shared<AnimationClip>("Idle", 1.0f, true));
    controller->AddState("Walk", std::make_shared<AnimationClip>("Walk", 0.5f, true));
    controller->AddState("Jump", std::make_shared<AnimationClip>("Jump", 0.4f, false));
    controller->AddState("Stun", std::make_shared<AnimationClip>("Stun", 1.0f, false));
    // The two walking transitions test opposite values of one bool, so they can never both hold
    // and flip back and forth.
    controller->AddTransition("Idle", "Walk", {Condition::If("IsWalking", true)});
    controller->AddTransition("Walk", "Idle", {Condition::If("IsWalking", false)});
    controller->AddTransition("Idle", "Jump", {Condition::Trigger("Jump")});
    // No condition, just exit time: 1.0 means the whole clip, so the jump leaves after 0.4 s, or
    // 20 frames of 0.02 s.
    controller->AddTransition("Jump", "Idle", {}, true, 1.0f);
    // No transition leads out of Stun, so a machine that enters it stays there.
    controller->AddAnyStateTransition("Stun", {Condition::Trigger("Die")});
    return controller;
}

// Advances the machine by frames of 0.02 s and returns the name of the state it ends in. Clip
// events are dropped. The machine needs a controller with a state, because currentState is
// dereferenced unchecked.
std::string Step(AnimatorStateMachine& machine, int frames = 1)
{
    std::vector<std::string> events;
    for (int i = 0; i < frames; ++i) {
        machine.Update(0.02f, events);
    }
    return machine.currentState()->name;
}

TEST(AnimatorStateMachine, TransitionsFollowTheirConditions)
{
    AnimatorStateMachine machine(PetController());
    EXPECT_EQ(Step(machine), "Idle");

    ASSERT_TRUE(machine.SetBool("IsWalking", true));
    // One update is enough: the condition is checked and the state changed in the same step.
    EXPECT_EQ(Step(machine), "Walk");
    EXPECT_EQ(Step(machine, 10), "Walk") << "the bool still holds, so the state stays";
    machine.SetBool("IsWalking", false);
    EXPECT_EQ(Step(machine), "Idle");

    // A trigger is used once: the jump plays to its end and returns to idle without jumping again.
    ASSERT_TRUE(machine.SetTrigger("Jump"));
    EXPECT_EQ(Step(machine), "Jump");
    // At most 16 frames, 0.32 s, into the 0.4 s clip; ten more make 0.52 s, past its end.
    EXPECT_EQ(Step(machine, 15), "Jump") << "exit time not reached yet";
    EXPECT_EQ(Step(machine, 10), "Idle");
    EXPECT_EQ(Step(machine, 30), "Idle");

    // From any state, and not re-entered while it plays.
    machine.SetBool("IsWalking", true);
    // Moves to Walk first, so that the death starts from a state with no transition of its own to
    // Stun.
    Step(machine);
    machine.SetTrigger("Die");
    EXPECT_EQ(Step(machine), "Stun");
    float played = machine.stateSeconds();
    machine.SetTrigger("Die");
    Step(machine);
    // A restart would put the time back to what it was just after entering, so only a state that
    // kept playing gives a larger value.
    EXPECT_GT(machine.stateSeconds(), played) << "the state restarted";
}

TEST(AnimatorStateMachine, IgnoresParametersItLacksOrOfAnotherKind)
{
    AnimatorStateMachine machine(PetController());
    EXPECT_FALSE(machine.SetBool("IsFlying", true));
    EXPECT_FALSE(machine.SetTrigger("Fly"));
    EXPECT_FALSE(machine.SetBool("Jump", true)) << "a trigger is not a bool";
    EXPECT_FALSE(machine.SetTrigger("IsWalking")) << "a bool is not a trigger";
    // Also shows that the rejected SetTrigger did not write to the bool of that name.
    EXPECT_FALSE(machine.GetBool("IsWalking"));
    EXPECT_EQ(Step(machine, 5), "Idle");

    // Without a controller there is no state: setting fails, Update does nothing and currentState
    // is null. The Step helper would dereference that null, so Update is called directly.
    AnimatorStateMachine empty(nullptr);
    EXPECT_FALSE(empty.SetBool("IsWalking", true));
    std::vector<std::string> events;
    empty.Update(0.02f, events);
    EXPECT_EQ(empty.currentState(), nullptr);
}

TEST(AnimatorStateMachine, ClipEventsFireOncePerLoop)
{
    // expected counts the events over the whole run of frames * step seconds.
    struct Case {
        bool loop;
        float eventTime;
        float step;
        int frames;
        int expected;
    };
    // Clip of one second, played for 2.4 seconds in small steps or 2.5 in half-clip steps.
    for (Case c :
         {Case{true, 0.5f, 0.02f, 120, 2}, Case{true, 0.0f, 0.02f, 120, 3}, Case{true, 1.0f, 0.02f, 120, 2},
          Case{true, 0.5f, 0.5f, 5, 2}, Case{true, 0.5f, 1.0f, 3, 3}, Case{false, 0.5f, 0.02f, 120, 1},
          Case{false, 1.0f, 0.02f, 120, 1}}) {
        auto clip = std::make_shared<AnimationClip>("Walk", 1.0f, c.loop);
        clip->AddEvent(c.eventTime, "Step");
        auto controller = std::make_shared<AnimatorController>();
        controller->AddState("Walk", clip);
        AnimatorStateMachine machine(controller);
        // Shared by all updates and never cleared, so its size is the total; Update has to append.
        std::vector<std::string> events;
        for (int i = 0; i < c.frames; ++i) {
            machine.Update(c.step, events);
        }
        EXPECT_EQ(static_cast<int>(events.size()), c.expected)
            << "loop " << c.loop << " at " << c.eventTime << " step " << c.step;
    }
}

TEST(AnimationClip, SamplesKeysLinearlyAndHoldsTheEnds)
{
    AnimationClip clip("Wave", 1.0f, true);
    // The keys are out of order on purpose, and unevenly spaced in value so that each segment has
    // its own slope.
    clip.AddKeys(
        "Arm", AnimatedProperty::Rotation,
        {{1.0f, Vector3(0.0f, 0.0f, 90.0f)}, {0.0f, Vector3(0.0f)}, {0.5f, Vector3(0.0f, 0.0f, 30.0f)}});
    clip.AddFunction("Head", AnimatedProperty::Position,
                     [](float t) { return Vector3(0.0f, t * 2.0f, 0.0f); });
    const auto& arm = clip.tracks()[0];
    struct Case {
        float t;
        float z;
    };
    // 0.25 lies halfway from 0 to 30, so 15; 0.75 lies halfway from 30 to 90, so 60. Time 2 gives
    // the last key although the clip loops: Sample holds the ends and does not wrap.
    for (Case c :
         {Case{-1.0f, 0.0f}, Case{0.25f, 15.0f}, Case{0.5f, 30.0f}, Case{0.75f, 60.0f}, Case{2.0f, 90.0f}}) {
        EXPECT_FLOAT_EQ(AnimationClip::Sample(arm, c.t).z, c.z) << c.t;
    }
    // A function track has no keys; its value is computed for the time asked, here 0.25 * 2.
    EXPECT_FLOAT_EQ(AnimationClip::Sample(clip.tracks()[1], 0.25f).y, 0.5f);
}

} // namespace
} // namespace engine
