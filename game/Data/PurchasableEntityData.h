// SPDX-License-Identifier: MIT
#pragma once

#include "framework/Base/UnlockableEntityData.h"

struct PurchasableEntityAsset;

// The run-time record of every buyable catalogue item, owned by DataManager's catalogues.
struct PurchasableEntityData : Orvalis::UnlockableEntityData {
    int level = 0;
    int coins = 0;
    int gems = 0;

protected:
    explicit PurchasableEntityData(const PurchasableEntityAsset& asset);
};
