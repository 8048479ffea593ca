// SPDX-License-Identifier: MIT
#include "engine/UI/Text.h"

#include "engine/UI/LayoutRebuilder.h"
#include "engine/UI/TextMeasure.h"

#include <unicode/locid.h>
#include <unicode/unistr.h>

namespace engine {

// What the text measures changes what a layout or fitter around it asks for.
void Text::text(std::string value)
{
    LayoutRebuilder::SetLayoutProperty(this, content, std::move(value));
}

void Text::font(std::string value)
{
    LayoutRebuilder::SetLayoutProperty(this, fontName, std::move(value));
}

void Text::fontSize(int value)
{
    LayoutRebuilder::SetLayoutProperty(this, size, value);
}

void Text::fontStyle(FontStyle value)
{
    LayoutRebuilder::SetLayoutProperty(this, style, value);
}

void Text::wrapping(bool value)
{
    LayoutRebuilder::SetLayoutProperty(this, wrap, value);
}

void Text::OnEnable()
{
    Graphic::OnEnable();
    LayoutRebuilder::MarkLayoutForRebuild(transform());
}

void Text::OnDisable()
{
    Graphic::OnDisable();
    LayoutRebuilder::MarkLayoutForRebuild(transform());
}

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
    return MeasureAt(size, widthLimit);
}

Vector2 Text::MeasureAt(int fontSizeValue, float widthLimit) const
{
    TextMeasureRequest request{fontName, fontSizeValue, style, wrap ? widthLimit : 0.0f};
    return TextMeasure::Measure(displayText(), request);
}

int Text::FittedFontSize(Vector2 box) const
{
    if (!fit || size <= minimumSize) {
        return size;
    }
    std::string shown = displayText();
    if (memo.shown == shown && memo.box == box && memo.size == size && memo.minimum == minimumSize &&
        memo.font == fontName && memo.style == style && memo.wrap == wrap) {
        return memo.fitted;
    }
    const auto fits = [this, box](int candidate) {
        const Vector2 measured = MeasureAt(candidate, box.x);
        return measured.x <= box.x && measured.y <= box.y;
    };
    int fitted = minimumSize;
    if (fits(size)) {
        fitted = size;
    } else {
        // Smaller sizes take less room (wrapping included), so the largest that fits is a binary search.
        int low = minimumSize;
        int high = size - 1;
        while (low <= high) {
            const int middle = low + (high - low) / 2;
            if (fits(middle)) {
                fitted = middle;
                low = middle + 1;
            } else {
                high = middle - 1;
            }
        }
    }
    memo = FitMemo{std::move(shown), fontName, box, size, minimumSize, style, wrap, fitted};
    return fitted;
}

Vector2 Text::ContentSize(Vector2 box) const
{
    return MeasureAt(FittedFontSize(box), box.x);
}

} // namespace engine
