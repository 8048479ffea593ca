// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Core/Math.h"
#include "engine/UI/FontStyle.h"

#include <string>

namespace Orvalis {

// An authored text look: face, size, colour and style flags, shared by the texts that name it.
struct TextStyleDataAsset {
    std::string font;
    int size = 0;
    engine::Color color = engine::Color::White();
    engine::FontStyle styles = engine::FontStyle::Normal;
};

} // namespace Orvalis
