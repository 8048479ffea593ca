// SPDX-License-Identifier: MIT
#include "game/Pet/CharacterAnimator.h"

#include "engine/Animation/Animator.h"
#include "engine/App/Application.h"
#include "engine/Scene/GameObject.h"
#include "game/Pet/PetModelTemplate.h"

#include <gtest/gtest.h>

#include <functional>
#include <utility>

namespace {

class CharacterAnimatorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine::Application::Reset();
        model = PetModelTemplate::Build(nullptr);
        pet = model->GetComponent<CharacterAnimator>();
        animator = model->GetComponent<engine::Animator>();
    }
    void TearDown() override { engine::Application::Reset(); }

    static void Step(float seconds)
    {
        for (float left = seconds; left > 0.0f; left -= 1.0f / 30.0f) {
            engine::Application::StepFrame(1.0f / 30.0f);
        }
    }

    engine::GameObject* model = nullptr;
    CharacterAnimator* pet = nullptr;
    engine::Animator* animator = nullptr;
};

TEST_F(CharacterAnimatorTest, PropertiesDriveTheModelsStates)
{
    struct Case {
        std::function<void(CharacterAnimator&, bool)> set;
        const char* parameter;
        const char* state;
    };
    const Case cases[] = {
        {[](CharacterAnimator& a, bool v) { a.isWalking(v); }, "IsWalking", "Walking"},
        {[](CharacterAnimator& a, bool v) { a.isRunning(v); }, "IsRunning", "Running"},
        {[](CharacterAnimator& a, bool v) { a.isSleeping(v); }, "IsSleeping", "Sleeping"},
        {[](CharacterAnimator& a, bool v) { a.isSitting(v); }, "IsSitting", "Sitting"},
        {[](CharacterAnimator& a, bool v) { a.isFalling(v); }, "IsFalling", "Falling"},
        {[](CharacterAnimator& a, bool v) { a.isSad(v); }, "IsSad", "Idle_Sad"},
        {[](CharacterAnimator& a, bool v) { a.isDead(v); }, "IsDead", "Stun"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.parameter);
        c.set(*pet, true);
        EXPECT_TRUE(animator->GetBool(c.parameter));
        Step(2.0f);
        EXPECT_TRUE(pet->IsInState(c.state));
        c.set(*pet, false);
        EXPECT_FALSE(animator->GetBool(c.parameter));
        Step(1.0f);
        EXPECT_TRUE(pet->IsInState("Idle")) << "back to idling";
    }
}

TEST_F(CharacterAnimatorTest, TriggersPlayTheirClipOnceAndGoBackToIdle)
{
    const std::pair<std::function<void()>, const char*> triggers[] = {
        {[this] { pet->Jump(true); }, "Jump"},
        {[this] { pet->Eat(true); }, "Eat"},
        {[this] { pet->Hop(false); }, "Hop"},
        {[this] { pet->Interact(); }, "Interact"},
    };
    for (const auto& [fire, state] : triggers) {
        SCOPED_TRACE(state);
        fire();
        Step(0.1f);
        EXPECT_TRUE(pet->IsInState(state));
        Step(2.5f);
        EXPECT_TRUE(pet->IsInState("Idle"));
    }
}

TEST_F(CharacterAnimatorTest, NoSoundsToPlayIsNoFault)
{
    pet->stepAudios({});
    pet->snoffleAudios({});
    pet->StepAudio();
    pet->isWalking(true);
    Step(10.0f); // footstep events and several chatters
    EXPECT_TRUE(pet->IsInState("Walking"));
}

} // namespace
