// SPDX-License-Identifier: MIT
#pragma once

#include "game/Data/ConsumableType.h"
#include "game/Data/PurchasableEntityAsset.h"

// A food or soap bought in units; each need changes by its field when one unit is used.
struct ConsumableAsset : PurchasableEntityAsset {
    ConsumableType type = ConsumableType::Food;
    int health = 0;
    int fun = 0;
    int energy = 0;
    int food = 0;
    int hygiene = 0;

    static constexpr auto fields = std::tuple_cat(
        PurchasableEntityAsset::fields, std::tuple{engine::Field{"type", &ConsumableAsset::type},
                                                   engine::Field{"health", &ConsumableAsset::health},
                                                   engine::Field{"fun", &ConsumableAsset::fun},
                                                   engine::Field{"energy", &ConsumableAsset::energy},
                                                   engine::Field{"food", &ConsumableAsset::food},
                                                   engine::Field{"hygiene", &ConsumableAsset::hygiene}});
};
