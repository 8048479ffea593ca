// SPDX-License-Identifier: MIT
#pragma once

#include "game/Data/PurchasableEntityAsset.h"

#include <string>

// A music track for the house; `clip` names its audio clip.
struct MusicAsset : PurchasableEntityAsset {
    std::string clip;

    static constexpr auto fields =
        std::tuple_cat(PurchasableEntityAsset::fields, std::tuple{engine::Field{"clip", &MusicAsset::clip}});
};
