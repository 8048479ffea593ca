// SPDX-License-Identifier: MIT
#pragma once

#include "framework/Base/EntityAsset.h"

#include <tuple>

// A pack of coins the coin store sells for gems.
struct CoinsPackAsset : Orvalis::EntityAsset {
    int coins = 0; // coins granted
    int price = 0; // cost in gems

    static constexpr auto fields = std::tuple_cat(Orvalis::EntityAsset::fields,
                                                  std::tuple{engine::Field{"coins", &CoinsPackAsset::coins},
                                                             engine::Field{"price", &CoinsPackAsset::price}});
};
