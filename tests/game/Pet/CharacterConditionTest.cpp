// SPDX-License-Identifier: MIT
#include "game/Pet/CharacterDeath.h"
#include "game/Pet/CharacterStateScreen.h"

#include "engine/Navigation/NavMeshSource.h"
#include "engine/Navigation/NavMeshSurface.h"
#include "engine/Physics/BoxCollider.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Transform.h"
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

} // namespace
