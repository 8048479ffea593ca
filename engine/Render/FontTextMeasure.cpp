// SPDX-License-Identifier: MIT
#include "engine/Render/FontTextMeasure.h"

#include "engine/Render/TextRasterizer.h"

#include <algorithm>
#include <cmath>

namespace engine {

// Supplies the text measuring used by UI layout: the returned function turns a request into a
// TextLayout and lets TextRasterizer::Measure size it. Sizes below 1 become 1, and a width limit
// is rounded down, so 100.7 is passed as 100.
TextMeasure::Function FontTextMeasure::Function()
{
    return [](const std::string& text, const TextMeasureRequest& request) {
        TextLayout layout;
        layout.family = request.font;
        layout.pixelSize = std::max(1, request.size);
        layout.style = {HasStyle(request.style, FontStyle::Bold), HasStyle(request.style, FontStyle::Italic),
                        HasStyle(request.style, FontStyle::Underline)};
        layout.maxWidth = request.maxWidth > 0.0f ? static_cast<int>(std::floor(request.maxWidth)) : 0;
        return TextRasterizer::Measure(text, layout);
    };
}

} // namespace engine
