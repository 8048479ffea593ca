// SPDX-License-Identifier: MIT
#include "framework/Management/Application/ApplicationData.h"

namespace Orvalis {

// Flattens the shipped record into run-time values by copying its fields and choosing one store
// link. Platform names must match exactly, case included; of two entries for "Android" the first
// wins.
ApplicationData::ApplicationData(const ApplicationAsset& asset, std::string_view platform)
    : environment(asset.environment), gameUrl(asset.gameUrl), legalUrl(asset.legalUrl),
      supportUrl(asset.supportUrl), minInterfaceScale(asset.minInterfaceScale),
      maxInterfaceScale(asset.maxInterfaceScale)
{
    for (const ApplicationAsset::StoreUrl& entry : asset.storeUrls) {
        if (entry.platform == platform) {
            storeUrl = entry.url;
            break;
        }
    }
}

} // namespace Orvalis
