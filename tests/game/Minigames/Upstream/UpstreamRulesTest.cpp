// SPDX-License-Identifier: MIT
// The waterfall's rules that need no scene: the log kind table, where a row's logs may stand, the
// difficulty steps, the birds' speeds and the score by height.
#include "engine/Core/Random.h"
#include "engine/Scene/GameObject.h"
#include "game/Minigames/Upstream/CJBird.h"
#include "game/Minigames/Upstream/CJGameManager.h"
#include "game/Minigames/Upstream/CJMapGenerator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

TEST(UpstreamRules, LogKindByRollAndRowSize)
{
    struct Case {
        int roll;
        int platforms;
        int index;
    };
    for (const Case& c : std::vector<Case>{{0, 5, 0},
                                           {29, 5, 0},
                                           {30, 4, 1},
                                           {49, 4, 1},
                                           {50, 5, 2},
                                           {69, 5, 2},
                                           {70, 5, 4},
                                           {84, 4, 4},
                                           {85, 5, 3},
                                           {99, 4, 3},
                                           {19, 3, 0},
                                           {20, 3, 1},
                                           {39, 2, 1},
                                           {40, 2, 2},
                                           {86, 3, 2},
                                           {87, 2, 4},
                                           {89, 3, 4},
                                           {90, 2, 3},
                                           {99, 2, 3}}) {
        EXPECT_EQ(CJMapGenerator::PlatformIndex(c.roll, c.platforms), c.index)
            << "roll " << c.roll << " with " << c.platforms;
    }
}

TEST(UpstreamRules, DifficultyStepsAtTheirExactScoresOnly)
{
    engine::GameObject* object = engine::GameObject::Create("Map");
    auto* map = object->AddComponent<CJMapGenerator>();
    struct Case {
        int score;
        int platforms;
        int coin;
        int bird;
    };
    map->maxPlatforms = 5;
    map->coinProbabilityManager = 95;
    map->updateDifficulty(0);
    map->updateDifficulty(100);
    EXPECT_EQ(map->maxPlatforms, 5);
    EXPECT_EQ(map->coinProbabilityManager, 95);
    EXPECT_EQ(map->birdProbabilityManager, 99);
    for (const Case& c : std::vector<Case>{
             {50, 4, 70, 90}, {150, 3, 60, 80}, {250, 2, 50, 70}, {350, 2, 40, 60}, {450, 2, 30, 50}}) {
        map->updateDifficulty(c.score);
        EXPECT_EQ(map->maxPlatforms, c.platforms) << c.score;
        EXPECT_EQ(map->coinProbabilityManager, c.coin) << c.score;
        EXPECT_EQ(map->birdProbabilityManager, c.bird) << c.score;
    }
    map->updateDifficulty(550);
    EXPECT_EQ(map->birdProbabilityManager, 50);
    engine::Object::Destroy(object);
}

TEST(UpstreamRules, RowPositionsKeepTheirDistance)
{
    engine::GameObject* object = engine::GameObject::Create("Map");
    auto* map = object->AddComponent<CJMapGenerator>();
    for (int platforms : {5, 4, 3, 2}) {
        map->maxPlatforms = platforms;
        for (std::uint32_t seed = 1; seed <= 200; ++seed) {
            engine::Random::Seed(seed);
            const std::vector<float> positions = map->GeneratePositions();
            ASSERT_FALSE(positions.empty());
            ASSERT_LE(static_cast<int>(positions.size()), platforms);
            EXPECT_TRUE(std::is_sorted(positions.begin(), positions.end()));
            for (std::size_t i = 0; i < positions.size(); ++i) {
                EXPECT_GE(positions[i], -8.0f);
                EXPECT_LE(positions[i], 8.0f);
                if (i > 0) {
                    EXPECT_GE(positions[i] - positions[i - 1], 4.0f) << "seed " << seed;
                }
            }
        }
    }
    struct Space {
        std::vector<float> positions;
        bool free;
    };
    for (const Space& c : std::vector<Space>{{{}, true},
                                             {{-8, -4, 0, 4, 8}, false},
                                             {{-8, 0, 8}, true},     // 8 between neighbours
                                             {{-3, 4}, true},        // the left end is open
                                             {{-8, -3, 3.5f}, true}, // the right end is open
                                             {{-7, -1, 6}, false}}) {
        EXPECT_EQ(map->IsThereSpaceForMorePositions(c.positions), c.free) << c.positions.size();
    }
    engine::Object::Destroy(object);
}

TEST(UpstreamRules, BirdSpeedAndScoreByHeight)
{
    struct Speed {
        int score;
        float speed;
    };
    for (const Speed& c : std::vector<Speed>{
             {0, 1}, {150, 1}, {151, 3}, {250, 3}, {251, 5}, {500, 5}, {501, 7}, {1000, 7}, {1001, 9}}) {
        EXPECT_EQ(CJBird::SpeedFor(c.score), c.speed) << c.score;
    }
    EXPECT_EQ(CJGameManager::ScoreFor(0.0f), 0);
    EXPECT_EQ(CJGameManager::ScoreFor(4.99f), 0);
    EXPECT_EQ(CJGameManager::ScoreFor(5.0f), 1);
    EXPECT_EQ(CJGameManager::ScoreFor(251.0f), 50);
}

} // namespace
