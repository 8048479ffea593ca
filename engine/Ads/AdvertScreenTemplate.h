// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Ads/AdMediationConfig.h"
#include "engine/Ads/AdvertScreen.h"

#include <string>

namespace engine {

// Builds a full-screen advert on a root canvas of its own, drawn over every other canvas: a backdrop,
// the sponsored badge, the countdown, the close control and a product card (image, title, tagline, star
// rating and its action button), with a progress bar along the bottom. `image` names a sprite; the
// card's picture tile stays plain when it is empty. The countdown starts with AdvertScreen::Begin.
AdvertScreen* BuildAdvertScreen(AdvertKind kind, const AdvertCopy& copy, const std::string& image,
                                const std::string& sponsored);

} // namespace engine
