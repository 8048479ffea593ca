// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Core/Math.h"
#include "game/Data/PurchasableEntityAsset.h"
#include "game/Data/SurfaceType.h"

#include <string>

// A wall or floor covering; `texture` names its image, `skirt` colours the walls' skirting.
struct SurfaceAsset : PurchasableEntityAsset {
    SurfaceType type = SurfaceType::Wall;
    std::string texture;
    engine::Color skirt{1.0f, 1.0f, 1.0f, 1.0f};

    static constexpr auto fields = std::tuple_cat(PurchasableEntityAsset::fields,
                                                  std::tuple{engine::Field{"type", &SurfaceAsset::type},
                                                             engine::Field{"texture", &SurfaceAsset::texture},
                                                             engine::Field{"skirt", &SurfaceAsset::skirt}});
};
