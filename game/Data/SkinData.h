// SPDX-License-Identifier: MIT
#pragma once

#include "game/Data/PurchasableEntityData.h"

#include <string>

struct SkinAsset;

// A skin's record.
struct SkinData : PurchasableEntityData {
    explicit SkinData(const SkinAsset& asset);

    std::string texture;
};
