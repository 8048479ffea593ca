// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Data/Field.h"

#include <string>
#include <tuple>
#include <vector>

namespace Orvalis {

// The `data` of the backend's achievement-get reply: the values it keeps for the signed-in user.
struct AchievementResponse {
    struct Achievement {
        std::string name;
        int value = 0;

        static constexpr auto fields = std::tuple{engine::Field{"name", &Achievement::name},
                                                  engine::Field{"value", &Achievement::value}};
    };

    std::vector<Achievement> achievements;

    static constexpr auto fields =
        std::tuple{engine::Field{"achievements", &AchievementResponse::achievements}};
};

} // namespace Orvalis
