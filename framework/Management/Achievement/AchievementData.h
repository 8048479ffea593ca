// SPDX-License-Identifier: MIT
#pragma once

#include "framework/Base/EntityData.h"

namespace Orvalis {

struct AchievementAsset;

// One achievement's record, owned by AchievementManager and shared with the items it unlocks. Only
// AchievementManager changes `value`: the start-up merge and Set keep it within 0 to maxValue.
struct AchievementData : EntityData {
    explicit AchievementData(const AchievementAsset& asset);

    bool completed() const { return value == maxValue; }

    int maxValue;
    int value = 0;
};

} // namespace Orvalis
