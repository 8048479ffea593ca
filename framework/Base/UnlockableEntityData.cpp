// SPDX-License-Identifier: MIT
#include "framework/Base/UnlockableEntityData.h"

#include "base/Log.h"
#include "framework/Base/UnlockableEntityAsset.h"
#include "framework/Management/Achievement/AchievementManager.h"

namespace Orvalis {

UnlockableEntityData::UnlockableEntityData(const UnlockableEntityAsset& asset) : EntityData(asset)
{
    if (asset.achievement.empty()) {
        return;
    }
    achievement = AchievementManager::instance()->achievements().Share(asset.achievement);
    if (!achievement) {
        // Said once here, at load, so a misspelt link does not pass for an item meant to be free.
        engine::Log::Warning(
            "UnlockableEntityData: {} names the achievement {}, which does not exist; it is unlocked", name,
            asset.achievement);
    }
}

bool UnlockableEntityData::IsUnlocked() const
{
    return !achievement || achievement->completed();
}

} // namespace Orvalis
