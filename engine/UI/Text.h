// SPDX-License-Identifier: MIT
#pragma once

#include "engine/UI/Alignment.h"
#include "engine/UI/FontStyle.h"
#include "engine/UI/Graphic.h"

#include <string>

namespace engine {

// What happens to lines that do not fit the rectangle's height: drawn past it, or cut off.
enum class TextOverflow { Overflow, Truncate };

// A text drawn inside its rectangle. The renderer draws displayText() (the content, upper-cased when the
// style says so) in the font face the style picks, at fontSize canvas units, aligned and wrapped as
// set, in color() times the groups' alpha. Sizes for layout come from TextMeasure.
class Text : public Graphic {
public:
    static constexpr const char* defaultFont = "DejaVuSans";

    const std::string& text() const { return content; }
    void text(std::string value);
    const std::string& font() const { return fontName; }
    void font(std::string value);
    int fontSize() const { return size; }
    void fontSize(int value);
    FontStyle fontStyle() const { return style; }
    void fontStyle(FontStyle value);
    Alignment alignment() const { return align; }
    void alignment(Alignment value) { align = value; }
    // Breaks lines at spaces to fit the rectangle's width.
    bool wrapping() const { return wrap; }
    void wrapping(bool value);
    TextOverflow overflow() const { return overflowMode; }
    void overflow(TextOverflow value) { overflowMode = value; }
    // Best fit: the text is drawn at the largest size from minFontSize up to fontSize whose content
    // fits the rectangle (wrapped to its width when wrapping), and at minFontSize when none does.
    bool bestFit() const { return fit; }
    void bestFit(bool value) { fit = value; }
    int minFontSize() const { return minimumSize; }
    void minFontSize(int value) { minimumSize = value; }

    // The content as it shows: upper-cased (full Unicode case rules) when the style has UpperCase.
    std::string displayText() const;
    // The size the text wants: its natural width, and its height when wrapped to widthLimit (zero or
    // less: unwrapped). Canvas units.
    Vector2 PreferredSize(float widthLimit = 0.0f) const;
    // The size the text is drawn at inside a rectangle of `box` canvas units: fontSize, or the best
    // fit within the box when bestFit is on.
    int FittedFontSize(Vector2 box) const;
    // What the drawn content covers inside such a rectangle, canvas units.
    Vector2 ContentSize(Vector2 box) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Vector2 MeasureAt(int fontSizeValue, float widthLimit) const;

    // The last fit, so an unchanged label costs one comparison per frame, not a search.
    struct FitMemo {
        std::string shown;
        std::string font;
        Vector2 box{-1.0f};
        int size = 0;
        int minimum = 0;
        FontStyle style = FontStyle::Normal;
        bool wrap = false;
        int fitted = 0;
    };

    std::string content;
    std::string fontName = defaultFont;
    int size = 14;
    FontStyle style = FontStyle::Normal;
    Alignment align = Alignment::UpperLeft;
    bool wrap = true;
    TextOverflow overflowMode = TextOverflow::Overflow;
    bool fit = false;
    int minimumSize = 10;
    mutable FitMemo memo;
};

} // namespace engine
