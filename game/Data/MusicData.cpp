// SPDX-License-Identifier: MIT
#include "game/Data/MusicData.h"

#include "game/Data/MusicAsset.h"

// Passes the shared purchase fields to the base and copies the clip name.
MusicData::MusicData(const MusicAsset& asset) : PurchasableEntityData(asset), clip(asset.clip)
{
}
