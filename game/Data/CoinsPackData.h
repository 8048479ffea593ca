// SPDX-License-Identifier: MIT
#pragma once

#include "framework/Base/EntityData.h"

struct CoinsPackAsset;

// A coin pack's record.
struct CoinsPackData : Orvalis::EntityData {
    explicit CoinsPackData(const CoinsPackAsset& asset);

    int coins = 0; // coins granted
    int price = 0; // cost in gems
};
