// SPDX-License-Identifier: MIT
#pragma once

namespace engine {

// The banner sizes and places the mediation stand-in offers.
enum class BannerSize { Banner, Large, Rectangle, Smart };
enum class BannerPosition { Top, Bottom };

} // namespace engine
