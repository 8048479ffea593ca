// SPDX-License-Identifier: MIT
#include "game/Management/AchievementReward.h"

#include "framework/Management/Achievement/AchievementManager.h"
#include "game/Management/GameManager.h"

// Pays for completed achievements. OnEnable subscribes to their completion and OnDisable ends the
// subscription; in between, OnAchievement pays what RewardFor reads from the name and saves the
// game.
AchievementReward::Reward AchievementReward::RewardFor(std::string_view achievementName)
{
    for (int n = 1; n <= 6; ++n) {
        // The smallest digit wins, not the leftmost: "Run 42" matches 2 before 4 and pays 10 coins
        // and 2 gems.
        if (achievementName.find(static_cast<char>('0' + n)) != std::string_view::npos) {
            return Reward{5 * n, n};
        }
    }
    return Reward{};
}

void AchievementReward::OnEnable()
{
    // The event holds a handle, not this, so a call after the component is gone does nothing.
    const engine::Handle<AchievementReward> self(this);
    completed =
        Orvalis::AchievementManager::onCompleted.Add([self](const Orvalis::AchievementData& achievement) {
            if (AchievementReward* reward = self.get()) {
                reward->OnAchievement(achievement);
            }
        });
}

void AchievementReward::OnDisable()
{
    completed.Reset();
}

void AchievementReward::OnAchievement(const Orvalis::AchievementData& achievement)
{
    GameManager* game = GameManager::instance();
    if (!game->hasGameData()) {
        return;
    }
    const Reward reward = RewardFor(achievement.name);
    if (reward.coins > 0 || reward.gems > 0) {
        game->coins(game->coins() + reward.coins);
        game->gems(game->gems() + reward.gems);
    }
    // Saves even when the reward is zero.
    game->Save();
}
