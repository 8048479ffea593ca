// SPDX-License-Identifier: MIT
#pragma once

#include "framework/Base/EntityAsset.h"

#include <tuple>

namespace Orvalis {

// A catalogue item that an achievement may lock: `achievement` names the achievement asset whose
// completion unlocks it ("achievement": "achievement_cloth_1" in the asset's JSON); empty for none.
struct UnlockableEntityAsset : EntityAsset {
    std::string achievement;

    static constexpr auto fields = std::tuple_cat(
        EntityAsset::fields, std::tuple{engine::Field{"achievement", &UnlockableEntityAsset::achievement}});

protected:
    UnlockableEntityAsset() = default;
};

} // namespace Orvalis
