// SPDX-License-Identifier: MIT
#pragma once

#include "framework/Base/Singleton.h"

namespace Orvalis {

// Turns the interface-scale setting into the reference resolution of the canvas scalers: a larger
// scale gives a taller reference and so, on a scaler that follows the screen size, a smaller
// interface. A service of the house scene without state.
class InterfaceManager : public Singleton<InterfaceManager> {
public:
    static constexpr float referenceSide = 1000.0f;

    // Every canvas scaler of the loaded scenes, inactive ones included, gets the reference
    // 1000 x (1000 x scale). Scalers of scenes loaded later keep their own values.
    void SetScale(float scale);
};

} // namespace Orvalis
