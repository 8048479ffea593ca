// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Core/Math.h"
#include "game/Data/PurchasableEntityData.h"
#include "game/Data/SurfaceType.h"

#include <string>

struct SurfaceAsset;

// A covering's record; one covering goes on both walls of a room, another on its floor.
struct SurfaceData : PurchasableEntityData {
    explicit SurfaceData(const SurfaceAsset& asset);

    SurfaceType type = SurfaceType::Wall;
    std::string texture;
    engine::Color skirt{1.0f, 1.0f, 1.0f, 1.0f};
};
