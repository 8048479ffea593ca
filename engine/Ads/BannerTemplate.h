// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Ads/AdBanner.h"
#include "engine/Ads/AdMediationConfig.h"

#include <functional>
#include <string>

namespace engine {

class GameObject;

// Builds the stand-in's banner on a root canvas of its own: a strip at the top or bottom of the screen
// (a centred box for the rectangle size) with the sponsored badge, the product's picture, its title and
// an action button that runs `clicked`.
GameObject* BuildBanner(BannerSize size, BannerPosition position, const AdvertCopy& copy,
                        const std::string& image, const std::string& sponsored,
                        std::function<void()> clicked);

} // namespace engine
