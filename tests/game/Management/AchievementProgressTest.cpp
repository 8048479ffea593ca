// SPDX-License-Identifier: MIT
#include "framework/Management/Achievement/AchievementManager.h"
#include "game/Management/AchievementReward.h"
#include "game/Management/GameManager.h"
#include "game/Management/LevelManager.h"
#include "tests/game/Management/GameFixture.h"

#include "engine/Scene/GameObject.h"

#include <string>
#include <vector>

namespace {

// Checks how achievement values advance through GameManager::CheckAchievement and through level
// changes, and what a completion pays. The fixture collects the names announced by onCompleted
// from before the game starts, so tests clear that list just before the step they measure. Values
// are read back through AchievementValue, and payments are seen as coin and gem updates. Values do
// not go down within a game, which is why the table of cases starts a new player for each row.
class AchievementProgressTest : public GameFixture {
protected:
    void SetUp() override
    {
        GameFixture::SetUp();
        StartAchievements();
        completedSubscription = Orvalis::AchievementManager::onCompleted.Add(
            [this](const Orvalis::AchievementData& a) { completed.push_back(a.name); });
    }

    // Declared before the subscription whose handler appends to it, so it is destroyed after that
    // subscription.
    std::vector<std::string> completed;
    engine::Subscription completedSubscription;
};

TEST_F(AchievementProgressTest, CheckAchievementAdditiveAndNot)
{
    ASSERT_TRUE(StartGame().success);
    const std::string name = "achievement_bath_3"; // maximum 50
    struct Case {
        int value;
        bool isAdditive;
        int score;
        int expected;
    };
    // Without the additive flag the value becomes the larger of itself and the score, capped at
    // 50: 25 with 60 gives 50, and 25 with 20 stays 25. With the flag it rises by one and the
    // score is ignored: 25 with -7 gives 26.
    const Case cases[] = {
        {25, false, 60, 50}, {25, false, 50, 50}, {25, false, 30, 30},
        {25, false, 20, 25}, {25, false, 25, 25}, {25, true, 0, 26},
        {25, true, -7, 26},  {49, true, 0, 50},   {25, false, -3, 25},
    };
    for (const Case& c : cases) {
        // Values only rise, so each case is a player of its own.
        NewPlayer();
        StartAchievements();
        ASSERT_TRUE(StartGame().success);
        Orvalis::AchievementManager::instance()->Set(name, c.value);
        // Confirms the starting value, so a wrong result below can only come from
        // CheckAchievement.
        ASSERT_EQ(AchievementValue(name), c.value);
        GameManager::CheckAchievement(name, c.isAdditive, c.score);
        EXPECT_EQ(AchievementValue(name), c.expected)
            << c.value << (c.isAdditive ? " +1" : " score ") << c.score;
    }
}

TEST_F(AchievementProgressTest, CompletedOrUnknownAchievementIsLeftAlone)
{
    ASSERT_TRUE(StartGame().success);
    // The huge score fills the achievement, and the value it stops at is taken as the maximum.
    // Clearing the list afterwards leaves only a repeated completion to be caught.
    GameManager::CheckAchievement("achievement_food_1", false, 100000);
    const int max = AchievementValue("achievement_food_1");
    completed.clear();
    GameManager::CheckAchievement("achievement_food_1", true, 0);
    GameManager::CheckAchievement("achievement_food_1", false, 100000);
    EXPECT_EQ(AchievementValue("achievement_food_1"), max);
    EXPECT_TRUE(completed.empty()) << "completed twice, so paid twice";

    // A name no achievement has: nothing is advanced, announced or sent.
    std::vector<int> before;
    for (const Orvalis::AchievementData& record :
         Orvalis::AchievementManager::instance()->achievements().values()) {
        before.push_back(record.value);
    }
    int progressed = 0;
    engine::Subscription onProgressed = Orvalis::AchievementManager::onProgressed.Add(
        [&progressed](const Orvalis::AchievementData&) { ++progressed; });
    // Requests left from starting the game must finish first, or the later check for zero in
    // flight would count them.
    ASSERT_TRUE(Orvalis::test::PumpUntil([] { return engine::HttpClient::Default().inFlight() == 0; }));
    GameManager::CheckAchievement("achievement_nothing_9", true, 0);
    GameManager::CheckAchievement("achievement_nothing_9", false, 100000);
    EXPECT_EQ(progressed, 0);
    EXPECT_EQ(engine::HttpClient::Default().inFlight(), 0u) << "nothing is posted";
    std::vector<int> after;
    for (const Orvalis::AchievementData& record :
         Orvalis::AchievementManager::instance()->achievements().values()) {
        after.push_back(record.value);
    }
    EXPECT_EQ(after, before);
}

TEST_F(AchievementProgressTest, LevelAchievementsFollowTheLevelAndCompleteOnce)
{
    // Level maxima shipped: 2, 5, 10, 15, 20, 25.
    ASSERT_TRUE(StartGame().success);
    EXPECT_EQ(AchievementValue("achievement_level_1"), 1) << "a new game checks its level";
    // Level and xp are written straight into the game data. From 4 with 0 xp, 1300 xp ends at
    // level 6 with 200 left, so levels 4 and 5 take 1100 together.
    game().gameData().level = 4;
    game().gameData().xp = 0;
    completed.clear();
    LevelManager::instance()->ModifyXp(1300); // passes 4 and 5, ends at 6 with 200
    EXPECT_EQ(LevelManager::instance()->level(), 6u);
    EXPECT_EQ(LevelManager::instance()->xp(), 200u);
    EXPECT_EQ(completed, (std::vector<std::string>{"achievement_level_1", "achievement_level_2"}));
    const std::vector<int> values = {
        AchievementValue("achievement_level_1"), AchievementValue("achievement_level_2"),
        AchievementValue("achievement_level_3"), AchievementValue("achievement_level_6")};
    // Each value is the level capped at its own maximum: level 6 fills the maxima 2 and 5, and
    // stands at 6 on the way to 10 and to 25.
    EXPECT_EQ(values, (std::vector<int>{2, 5, 6, 6}));

    completed.clear();
    // The 200 xp left over plus 700 is enough to leave level 6. No maximum lies at 7, so nothing
    // completes.
    LevelManager::instance()->ModifyXp(700);
    EXPECT_EQ(LevelManager::instance()->level(), 7u);
    EXPECT_TRUE(completed.empty());
    EXPECT_EQ(AchievementValue("achievement_level_3"), 7);

    LevelManager::instance()->ResetLevel();
    EXPECT_EQ(AchievementValue("achievement_level_3"), 7) << "a reset keeps the achievements";
}

TEST_F(AchievementProgressTest, RewardByTheFirstDigitFromOneToSix)
{
    struct Case {
        const char* name;
        int coins;
        int gems;
    };
    // A digit d from 1 to 6 pays 5 × d coins and d gems, so bath_3 gives 15 and 3. With both 6 and
    // 1 in the name the lower one counts, and 7, 9, 0 or no digit pay nothing.
    const Case cases[] = {
        {"achievement_bath_3", 15, 3}, {"achievement_minigame_4", 20, 4}, {"achievement_level_6", 30, 6},
        {"achievement_level_7", 0, 0}, {"achievement_tv", 0, 0},          {"a_6_then_1", 5, 1},
        {"achievement_90", 0, 0},
    };
    for (const Case& c : cases) {
        const AchievementReward::Reward reward = AchievementReward::RewardFor(c.name);
        EXPECT_EQ(reward.coins, c.coins) << c.name;
        EXPECT_EQ(reward.gems, c.gems) << c.name;
    }
}

TEST_F(AchievementProgressTest, CompletionPaysWhileTheRewardIsEnabled)
{
    ASSERT_TRUE(StartGame().success);
    engine::GameObject* object = engine::GameObject::Create("AchievementReward");
    object->AddComponent<AchievementReward>();
    Step(3.5f);
    std::vector<std::string> wallet;
    engine::Subscription coins =
        GameManager::OnUpdatedCoins.Add([&](int v) { wallet.push_back("coins " + std::to_string(v)); });
    engine::Subscription gems =
        GameManager::OnUpdatedGems.Add([&](int v) { wallet.push_back("gems " + std::to_string(v)); });

    // Completing bath_3 adds 15 coins to the 300 already held and 3 gems to none, with coins
    // announced first.
    GameManager::CheckAchievement("achievement_bath_3", false, 1000);
    EXPECT_EQ(wallet, (std::vector<std::string>{"coins 315", "gems 3"}));
    EXPECT_EQ(Writes(), 2) << "the reward is saved";

    object->SetActive(false);
    // Had the reward still been active, this would have added 20 coins and made 335.
    GameManager::CheckAchievement("achievement_minigame_4", false, 1000);
    EXPECT_EQ(game().coins(), 315) << "paid while disabled";
}

} // namespace
