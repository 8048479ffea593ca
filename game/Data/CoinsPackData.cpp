// SPDX-License-Identifier: MIT
#include "game/Data/CoinsPackData.h"

#include "game/Data/CoinsPackAsset.h"

// Copies a coin pack asset's amount and price into its record.
CoinsPackData::CoinsPackData(const CoinsPackAsset& asset)
    : Orvalis::EntityData(asset), coins(asset.coins), price(asset.price)
{
}
