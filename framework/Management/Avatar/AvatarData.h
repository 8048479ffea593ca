// SPDX-License-Identifier: MIT
#pragma once

#include "framework/Base/UnlockableEntityData.h"
#include "framework/Management/Avatar/AvatarAsset.h"

namespace Orvalis {

// One avatar of AvatarManager's catalogue; whether it is unlocked follows its achievement at each use.
struct AvatarData : UnlockableEntityData {
    // Looks the achievement up among AchievementManager's records, which must be loaded already.
    explicit AvatarData(const AvatarAsset& asset) : UnlockableEntityData(asset) {}
};

} // namespace Orvalis
