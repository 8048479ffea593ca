// SPDX-License-Identifier: MIT
#include "framework/Base/EntityData.h"

#include "framework/Base/EntityAsset.h"

namespace Orvalis {

EntityData::EntityData(const EntityAsset& asset) : name(asset.name), icon(asset.icon)
{
}

} // namespace Orvalis
