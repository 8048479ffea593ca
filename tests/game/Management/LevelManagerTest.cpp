// SPDX-License-Identifier: MIT
#include "game/Management/LevelManager.h"

#include "tests/game/Management/GameFixture.h"

#include <cstdint>

namespace {

class LevelManagerTest : public GameFixture {
protected:
    LevelManager& levels() { return *LevelManager::instance(); }
};

TEST_F(LevelManagerTest, NoRecordReadsAsAFreshLevel)
{
    EXPECT_EQ(levels().level(), 1u);
    EXPECT_EQ(levels().xp(), 0u);
    EXPECT_EQ(levels().maxXp(), 0u);
}

TEST_F(LevelManagerTest, ExperienceCarriesOverLevelsAtTheBoundaries)
{
    ASSERT_TRUE(StartGame().success);
    struct Case {
        unsigned level;
        unsigned xp;
        std::int64_t gain;
        unsigned endLevel;
        unsigned endXp;
    };
    const Case cases[] = {
        {1, 0, 0, 1, 0},
        {1, 0, 199, 1, 199},
        {1, 0, 200, 2, 0},
        {1, 199, 1, 2, 0},
        {1, 0, 250, 2, 50},
        {1, 0, 700, 3, 200},
        {2, 299, 1, 3, 0},
        {4, 0, 1300, 6, 200},
        {4, 0, 1299, 6, 199},
        // A round that scored below zero gives nothing, never a wrapped-around fortune.
        {3, 40, -1, 3, 40},
        {3, 40, -300, 3, 40},
    };
    int raised = 0;
    engine::Subscription updated = LevelManager::OnUpdatedLevel.Add([&] { ++raised; });
    for (const Case& c : cases) {
        game().gameData().level = c.level;
        game().gameData().xp = c.xp;
        raised = 0;
        levels().ModifyXp(c.gain);
        EXPECT_EQ(levels().level(), c.endLevel) << c.level << "+" << c.gain;
        EXPECT_EQ(levels().xp(), c.endXp) << c.level << "+" << c.gain;
        EXPECT_EQ(levels().maxXp(), 100 * c.endLevel + 100);
        EXPECT_EQ(raised, 1) << "raised once, also without a new level";
    }
}

TEST_F(LevelManagerTest, HugeGainNeitherWrapsNorSpins)
{
    ASSERT_TRUE(StartGame().success);
    levels().ModifyXp(std::int64_t{1} << 40);
    EXPECT_GT(levels().level(), 1000u);
    EXPECT_LT(levels().xp(), levels().maxXp());
}

TEST_F(LevelManagerTest, ModifyAndResetSave)
{
    ASSERT_TRUE(StartGame().success);
    Step(3.5f);
    levels().ModifyXp(0);
    EXPECT_EQ(Writes(), 2) << "even a gain of nothing asks a save";
    game().gameData().level = 7;
    game().gameData().xp = 30;
    Step(3.5f);
    levels().ResetLevel();
    EXPECT_EQ(levels().level(), 1u);
    EXPECT_EQ(levels().xp(), 0u);
    EXPECT_EQ(levels().maxXp(), 200u);
    EXPECT_EQ(Writes(), 3);
    std::optional<GameData> stored = Stored();
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->level, 1u);
}

} // namespace
