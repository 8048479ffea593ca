// SPDX-License-Identifier: MIT
#include "framework/Management/Avatar/AvatarManager.h"

#include "base/Log.h"
#include "engine/Data/AssetCatalogue.h"
#include "framework/Base/EntityAssetReader.h"

#include <string>
#include <utility>
#include <vector>

namespace Orvalis {

// Loads the labelled avatar assets, turns them into records and answers through the callback, then
// serves lookups from those records. The records change only after a successful load, so a failed
// one leaves the earlier set in place.
void AvatarManager::Initialize(Callback callback)
{
    engine::AssetCatalogue& catalogue = assets != nullptr ? *assets : engine::AssetCatalogue::Default();
    // The load can answer after this component is gone, so the callback holds a handle and not a
    // bare this; in that case the caller gets no answer.
    engine::Handle<AvatarManager> self = this;
    catalogue.LoadAll(
        std::string(AvatarAsset::label),
        [self, callback = std::move(callback)](engine::Result<std::vector<engine::Asset>> loaded) {
            AvatarManager* service = self.get();
            if (service == nullptr) {
                return;
            }
            // Without its pictures the account still works, but a start that shows no
            // avatar anywhere would hide a broken install: it stops like the other
            // catalogues do.
            if (!loaded) {
                engine::Log::Error("AvatarManager: the avatars did not load: {}", loaded.error());
                callback(InitializationResponse(false, "error"));
                return;
            }
            std::vector<AvatarData> built;
            built.reserve(loaded->size());
            for (const engine::Asset& asset : loaded.value()) {
                built.emplace_back(EntityAssetReader::Read<AvatarAsset>(asset, "AvatarManager"));
            }
            // The finished list is swapped in before the callback runs, so the caller can already
            // use Get from inside it.
            service->records = EntityDataArray<AvatarData>(std::move(built));
            callback(InitializationResponse(true, "error"));
        });
}

const AvatarData* AvatarManager::Get(std::string_view name) const
{
    if (const AvatarData* named = records.Get(name)) {
        return named;
    }
    // Reached when the stored name matches no record; the first unlocked avatar in catalogue order
    // stands in, and null remains when there is none.
    for (const AvatarData& avatar : records.Get()) {
        if (avatar.IsUnlocked()) {
            return &avatar;
        }
    }
    return nullptr;
}

} // namespace Orvalis
