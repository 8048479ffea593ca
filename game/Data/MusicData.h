// SPDX-License-Identifier: MIT
#pragma once

#include "game/Data/PurchasableEntityData.h"

#include <string>

struct MusicAsset;

// A music track's record.
struct MusicData : PurchasableEntityData {
    explicit MusicData(const MusicAsset& asset);

    std::string clip;
};
