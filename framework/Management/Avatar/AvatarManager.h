// SPDX-License-Identifier: MIT
#pragma once

#include "framework/Base/EntityDataArray.h"
#include "framework/Base/IInitializable.h"
#include "framework/Base/Singleton.h"
#include "framework/Management/Avatar/AvatarData.h"

#include <string_view>

namespace engine {
class AssetCatalogue;
}

namespace Orvalis {

// The avatar pictures an account can show: the shipped assets labelled "AvatarAsset", in the order the
// catalogue delivers them. A start-up service after AchievementManager (locked avatars look their
// achievement up while built); it sends nothing to the backend.
class AvatarManager : public Singleton<AvatarManager>, public IInitializable {
public:
    // Loads the catalogue and answers; the error key is "error".
    void Initialize(Callback callback) final;

    // The avatar named exactly `name`, locked or not; else the first unlocked one; else null. What the
    // account screen and the status display show for the user's `avatar`.
    const AvatarData* Get(std::string_view name) const;

    const EntityDataArray<AvatarData>& avatars() const { return records; }

    // Where the assets are read: the shipped catalogue unless a test gives another, which must outlive
    // the service.
    void catalogue(engine::AssetCatalogue& value) { assets = &value; }

private:
    EntityDataArray<AvatarData> records;
    engine::AssetCatalogue* assets = nullptr;
};

} // namespace Orvalis
