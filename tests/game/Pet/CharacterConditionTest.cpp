// SPDX-License-Identifier: MIT
#include "game/Pet/CharacterDeath.h"
#include "game/Pet/CharacterStateScreen.h"

#include "engine/Animation/Animator.h"
#include "engine/Navigation/NavMeshSource.h"
#include "engine/Navigation/NavMeshSurface.h"
#include "engine/Physics/BoxCollider.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Transform.h"
#include "engine/UI/Image.h"
#include "game/Pet/Character.h"
#include "game/Pet/CharacterAnimator.h"
#include "game/Pet/CharacterTemplate.h"
#include "tests/game/Management/GameFixture.h"

#include <gtest/gtest.h>

namespace {

struct BubbleCase {
    const char* name;
    std::array<float, 5> ratios; // health, fun, energy, food, hygiene
    float alertValue;
    std::optional<std::string> shown;
};

class NeedBubbleChoice : public ::testing::TestWithParam<BubbleCase> {};

TEST_P(NeedBubbleChoice, ShowsTheLowestNeedOnlyWhenItIsLowEnough)
{
    const BubbleCase& c = GetParam();
    EXPECT_EQ(CharacterStateScreen::NeedToShow(c.ratios, c.alertValue), c.shown);
}

INSTANTIATE_TEST_SUITE_P(
    Needs, NeedBubbleChoice,
    ::testing::Values(
        BubbleCase{"AllEqualAndLowShowsHealth", {0.2f, 0.2f, 0.2f, 0.2f, 0.2f}, 0.3f, "health"},
        BubbleCase{"FunAndFoodEquallyLowestShowsFun", {0.9f, 0.1f, 0.5f, 0.1f, 0.4f}, 0.3f, "fun"},
        BubbleCase{"LowestLastInOrder", {0.9f, 0.8f, 0.7f, 0.6f, 0.05f}, 0.3f, "hygiene"},
        BubbleCase{"ExactlyAtTheAlertShows", {0.9f, 0.9f, 0.3f, 0.9f, 0.9f}, 0.3f, "energy"},
        BubbleCase{"AllAboveTheAlertShowsNothing", {0.9f, 0.31f, 0.5f, 0.4f, 0.6f}, 0.3f, std::nullopt}),
    [](const ::testing::TestParamInfo<BubbleCase>& param) { return param.param.name; });

// The house pet against a real saved game: a signed-in player's record loaded by GameManager.
class CharacterConditionTest : public GameFixture {
protected:
    void SetUp() override
    {
        GameFixture::SetUp();
        ASSERT_TRUE(StartGame().success);
        // A floor to stand on: off the navigation mesh the pet keeps its mood as it was.
        engine::GameObject* floor = engine::GameObject::Create("floor");
        floor->transform()->position(engine::Vector3(0.0f, -0.5f, 0.0f));
        floor->AddComponent<engine::BoxCollider>()->size(engine::Vector3(4.0f, 1.0f, 4.0f));
        floor->AddComponent<engine::NavMeshSource>();
        ASSERT_TRUE(floor->AddComponent<engine::NavMeshSurface>()->Build().ok());
        engine::GameObject* object = CharacterTemplate::Build(nullptr);
        pet = object->GetComponent<Character>();
        death = object->GetComponent<CharacterDeath>();
        death->deathScreen({[this] { return screenOpen; },
                            [this] {
                                screenOpen = true;
                                ++opened;
                            },
                            [this] { screenOpen = false; }});
    }

    Character* pet = nullptr;
    CharacterDeath* death = nullptr;
    bool screenOpen = false;
    int opened = 0;
};

TEST_F(CharacterConditionTest, DeathFollowsHealthOnceTheSetupIsOver)
{
    game().health(0);
    EXPECT_FALSE(death->isDeadState) << "need changes before the set-up never kill the pet";
    EXPECT_FALSE(screenOpen);

    death->isSetup = true;
    death->CheckDeathState();
    EXPECT_TRUE(death->isDeadState);
    EXPECT_TRUE(screenOpen);
    EXPECT_TRUE(pet->animator()->isDead()) << "the house pet lies down dead";
    Step(2.0f);
    EXPECT_TRUE(pet->animator()->IsInState("Stun"));

    game().health(1);
    EXPECT_FALSE(death->isDeadState) << "at once, on the need's change";
    EXPECT_FALSE(screenOpen);
    EXPECT_FALSE(pet->animator()->isDead());
    game().health(0);
    EXPECT_TRUE(screenOpen);
    EXPECT_EQ(opened, 2);
}

TEST_F(CharacterConditionTest, HealthUnderHalfMakesThePetSad)
{
    // Half of the maximum or more is not sad, in real numbers: 50 of 100 is not, 50 of 101 is.
    const int max = game().maxHealth();
    const int lowestHappy = (max + 1) / 2;
    game().health(lowestHappy);
    Step(0.1f);
    EXPECT_FALSE(pet->animator()->isSad()) << lowestHappy << " of " << max;
    game().health(lowestHappy - 1);
    Step(0.1f);
    EXPECT_TRUE(pet->animator()->isSad());
    Step(1.0f);
    EXPECT_TRUE(pet->animator()->IsInState("Idle_Sad"));
}

TEST_F(CharacterConditionTest, EffectsFollowHygieneAndThePetsState)
{
    engine::GameObject* root = pet->gameObject();
    const auto shown = [root](const char* effect) {
        return root->transform()->Find(effect)->gameObject()->activeSelf();
    };
    game().hygiene(game().maxHygiene() / 2 - 1);
    Step(0.6f);
    EXPECT_TRUE(shown("DirtyParticle"));
    EXPECT_FALSE(shown("SadParticle"));
    game().hygiene(game().maxHygiene());
    pet->animator()->isSleeping(true);
    Step(1.0f);
    EXPECT_FALSE(shown("DirtyParticle"));
    EXPECT_TRUE(shown("SleepParticle"));
    pet->animator()->isSleeping(false);
    pet->animator()->isDead(true);
    Step(3.0f);
    EXPECT_FALSE(shown("SleepParticle"));
    EXPECT_TRUE(shown("DeadParticle"))
        << "lying dead "
        << pet->gameObject()->GetComponentInChildren<engine::Animator>()->GetCurrentStateInfo().name;
}

TEST_F(CharacterConditionTest, BubbleShowsTheLowNeedInTurnsAndNeverOverTheTelevision)
{
    auto* bubble = pet->gameObject()->GetComponentInChildren<CharacterStateScreen>();
    ASSERT_NE(bubble, nullptr);
    bool television = false;
    bubble->isTelevisionOpen([&television] { return television; });
    bubble->cooldown = 2.0f;
    bubble->time = 1.0f;
    int shows = 0;
    engine::Subscription counted = CharacterStateScreen::OnStateScreen.Add([&shows] { ++shows; });
    game().food(game().maxFood() / 10);
    auto* icon = bubble->transform()->Find("Icon")->gameObject()->GetComponent<engine::Image>();

    Step(1.8f);
    EXPECT_EQ(bubble->transform()->localScale().x, 0.0f) << "quiet at first";
    Step(0.6f);
    EXPECT_EQ(shows, 1);
    EXPECT_NEAR(bubble->transform()->localScale().x, CharacterTemplate::bubbleScale, 1e-6f);
    EXPECT_EQ(icon->sprite(), "Icons/Need/food");
    Step(1.0f);
    EXPECT_EQ(bubble->transform()->localScale().x, 0.0f) << "shrunk after its time";

    television = true;
    Step(3.0f);
    EXPECT_EQ(shows, 1) << "not over the television";
    television = false;
    Step(3.0f);
    EXPECT_EQ(shows, 2) << "the cycle went on meanwhile";
}

} // namespace
