// SPDX-License-Identifier: MIT
#pragma once

#include "game/Data/ClothModel.h"
#include "game/Data/ClothSlot.h"
#include "game/Data/PurchasableEntityAsset.h"

#include <string>

// A cloth: the texture worn on one of the pet's fixed cloth models. No texture makes it the empty item of its
// slot.
struct ClothAsset : PurchasableEntityAsset {
    ClothSlot slot = ClothSlot::Up;
    ClothModel model = ClothModel::Shirt;
    std::string texture;

    static constexpr auto fields = std::tuple_cat(PurchasableEntityAsset::fields,
                                                  std::tuple{engine::Field{"slot", &ClothAsset::slot},
                                                             engine::Field{"model", &ClothAsset::model},
                                                             engine::Field{"texture", &ClothAsset::texture}});
};
