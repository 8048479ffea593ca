// SPDX-License-Identifier: MIT
#pragma once

#include "game/Data/PurchasableEntityAsset.h"

#include <string>

// A skin of the pet; `texture` names the body's image.
struct SkinAsset : PurchasableEntityAsset {
    std::string texture;

    static constexpr auto fields = std::tuple_cat(PurchasableEntityAsset::fields,
                                                  std::tuple{engine::Field{"texture", &SkinAsset::texture}});
};
