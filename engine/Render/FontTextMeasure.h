// SPDX-License-Identifier: MIT
#pragma once

#include "engine/UI/TextMeasure.h"

namespace engine {

// The text measure that agrees with what the renderer draws: real fonts, one pixel per canvas unit.
// GLRenderer installs it; a test that lays text out without a window can install it too.
class FontTextMeasure {
public:
    static TextMeasure::Function Function();
};

} // namespace engine
