// SPDX-License-Identifier: MIT
#pragma once

#include "framework/Base/Singleton.h"

namespace Orvalis {

// Turns the interface-scale setting into the reference resolution of the canvas scalers: a larger
// scale gives a taller reference and so, on a scaler that follows the screen size, a smaller
// interface. A service of the house scene without state.
class InterfaceManager : public Singleton<InterfaceManager> {
public:
    // Every canvas scaler of the loaded scenes, inactive ones included, gets the menus' design
    // reference with its height times scale (1080 x 1920 x scale), so scale 1 shows the menus as they
    // were laid out. Scalers of scenes loaded later keep their own values.
    void SetScale(float scale);
};

} // namespace Orvalis
