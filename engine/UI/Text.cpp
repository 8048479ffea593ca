// SPDX-License-Identifier: MIT
#include "engine/UI/Text.h"

#include "engine/UI/TextMeasure.h"

#include <unicode/locid.h>
#include <unicode/unistr.h>

namespace engine {

std::string Text::displayText() const
{
    if (!HasStyle(style, FontStyle::UpperCase)) {
        return content;
    }
    std::string upper;
    icu::UnicodeString::fromUTF8(content).toUpper(icu::Locale::getRoot()).toUTF8String(upper);
    return upper;
}

Vector2 Text::PreferredSize(float widthLimit) const
{
    TextMeasureRequest request{fontName, size, style, wrap ? widthLimit : 0.0f};
    return TextMeasure::Measure(displayText(), request);
}

} // namespace engine
