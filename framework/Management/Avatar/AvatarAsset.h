// SPDX-License-Identifier: MIT
#pragma once

#include "framework/Base/UnlockableEntityAsset.h"

#include <string_view>

namespace Orvalis {

// One avatar picture as shipped: an asset labelled "AvatarAsset" whose name is the value kept in the
// user's `avatar`; `achievement`, when set, keeps it locked until that achievement completes.
struct AvatarAsset : UnlockableEntityAsset {
    static constexpr std::string_view label = "AvatarAsset";
};

} // namespace Orvalis
