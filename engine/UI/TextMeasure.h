// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Core/Math.h"
#include "engine/UI/FontStyle.h"

#include <functional>
#include <string>

namespace engine {

struct TextMeasureRequest {
    std::string font;
    int size = 14;
    FontStyle style = FontStyle::Normal;
    // Lines break at spaces to stay within this width; zero or less means no wrapping.
    float maxWidth = 0.0f;
};

// How big a text is when drawn, in canvas units. Layout asks it for preferred sizes; the renderer, which
// owns real fonts, installs a measure that agrees with what it draws. The default is a crude estimate
// (every code point half the font size wide, lines 1.2 sizes high) so layout works with no renderer.
class TextMeasure {
public:
    using Function = std::function<Vector2(const std::string& text, const TextMeasureRequest& request)>;

    static Vector2 Measure(const std::string& text, const TextMeasureRequest& request);
    // An empty function restores the default. Returns the previous one so a caller can put it back.
    static Function SetFunction(Function function);
    static Vector2 Estimate(const std::string& text, const TextMeasureRequest& request);
};

} // namespace engine
