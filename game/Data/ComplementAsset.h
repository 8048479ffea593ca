// SPDX-License-Identifier: MIT
#pragma once

#include "game/Data/ComplementType.h"
#include "game/Data/PurchasableEntityAsset.h"

#include <string>

// A hat, face or back complement; `prefab` names the template attached to its holder. No template makes it
// the empty item of its type.
struct ComplementAsset : PurchasableEntityAsset {
    ComplementType type = ComplementType::Hat;
    std::string prefab;

    static constexpr auto fields = std::tuple_cat(
        PurchasableEntityAsset::fields, std::tuple{engine::Field{"type", &ComplementAsset::type},
                                                   engine::Field{"prefab", &ComplementAsset::prefab}});
};
