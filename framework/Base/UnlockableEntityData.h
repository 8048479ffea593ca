// SPDX-License-Identifier: MIT
#pragma once

#include "framework/Base/EntityData.h"

#include <memory>

namespace Orvalis {

struct AchievementData;
struct UnlockableEntityAsset;

// A catalogue record that its achievement, when it names one, keeps locked until completed. The
// achievement record is the achievement service's own, so IsUnlocked follows its progress at once.
struct UnlockableEntityData : EntityData {
    bool IsUnlocked() const;

    // Null when the asset names no achievement, or one the achievement service has no record of.
    std::shared_ptr<const AchievementData> achievement;

protected:
    // Looks the achievement up among AchievementManager's records, which must be loaded already.
    explicit UnlockableEntityData(const UnlockableEntityAsset& asset);
};

} // namespace Orvalis
