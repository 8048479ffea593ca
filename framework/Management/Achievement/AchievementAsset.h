// SPDX-License-Identifier: MIT
#pragma once

#include "framework/Base/EntityAsset.h"

#include <tuple>

namespace Orvalis {

// One achievement as shipped: an asset labelled "AchievementAsset" whose name is the achievement's.
struct AchievementAsset : EntityAsset {
    static constexpr std::string_view label = "AchievementAsset";

    // The progress that completes it.
    int maxValue = 1;

    static constexpr auto fields = std::tuple_cat(
        EntityAsset::fields, std::tuple{engine::Field{"maxValue", &AchievementAsset::maxValue}});
};

} // namespace Orvalis
