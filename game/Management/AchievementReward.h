// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Core/Event.h"
#include "engine/Scene/Component.h"

#include <string_view>

namespace Orvalis {
struct AchievementData;
}

// Pays coins and gems whenever an achievement completes, while its object is enabled: 5 × n coins and
// n gems, n being the first digit from 1 to 6 found in the achievement's name. A component of the
// house scene.
class AchievementReward : public engine::Component {
public:
    struct Reward {
        int coins = 0;
        int gems = 0;
    };

    // The digits are tried in the order 1 to 6, anywhere in the name; none found pays nothing.
    static Reward RewardFor(std::string_view achievementName);

    void OnAchievement(const Orvalis::AchievementData& achievement);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Subscription completed;
};
