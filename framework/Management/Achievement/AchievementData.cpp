// SPDX-License-Identifier: MIT
#include "framework/Management/Achievement/AchievementData.h"

#include "framework/Management/Achievement/AchievementAsset.h"

namespace Orvalis {

AchievementData::AchievementData(const AchievementAsset& asset) : EntityData(asset), maxValue(asset.maxValue)
{
}

} // namespace Orvalis
