// SPDX-License-Identifier: MIT
#pragma once

#include "game/Data/ComplementType.h"
#include "game/Data/PurchasableEntityData.h"

#include <string>

// Holds a complement's type and template name, filled from an asset that is only forward-declared
// here.
struct ComplementAsset;

// A complement's record.
struct ComplementData : PurchasableEntityData {
    explicit ComplementData(const ComplementAsset& asset);

    ComplementType type = ComplementType::Hat;
    std::string prefab;
};
