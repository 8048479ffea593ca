// SPDX-License-Identifier: MIT
#pragma once

#include "framework/Base/UnlockableEntityAsset.h"

#include <tuple>

// The editor part of every buyable catalogue item: the player level it needs and its prices (0 means
// no price in that currency).
struct PurchasableEntityAsset : Orvalis::UnlockableEntityAsset {
    int level = 0;
    int coins = 0;
    int gems = 0;

    static constexpr auto fields =
        std::tuple_cat(Orvalis::UnlockableEntityAsset::fields,
                       std::tuple{engine::Field{"level", &PurchasableEntityAsset::level},
                                  engine::Field{"coins", &PurchasableEntityAsset::coins},
                                  engine::Field{"gems", &PurchasableEntityAsset::gems}});

protected:
    PurchasableEntityAsset() = default;
};
