// SPDX-License-Identifier: MIT
#include "UITestCanvas.h"

#include "engine/UI/Text.h"
#include "engine/UI/TextMeasure.h"

namespace engine {
namespace {

using TextTest = UITestCanvas;

TEST_F(TextTest, UpperCaseStyleChangesWhatShowsNotTheContent)
{
    Canvas* canvas = MakeCanvas("Canvas");
    auto* text = MakeRect("Label", canvas, {0, 0, 100, 20})->gameObject()->AddComponent<Text>();
    text->text("Año nuevo, straße");
    text->fontStyle(FontStyle::Bold | FontStyle::UpperCase);
    EXPECT_EQ(text->displayText(), "AÑO NUEVO, STRASSE");
    EXPECT_EQ(text->text(), "Año nuevo, straße");
    text->fontStyle(FontStyle::Italic);
    EXPECT_EQ(text->displayText(), "Año nuevo, straße");
}

TEST_F(TextTest, TheDefaultMeasureWrapsAtSpacesAndCountsCharacters)
{
    struct Case {
        const char* text;
        float maxWidth;
        Vector2 size;
    };
    // Size 10: 5 units a character, 12 a line.
    const Case cases[] = {
        {"abcd", 0, {20, 12}},         {"\xC3\xA9t\xC3\xA9", 0, {15, 12}},
        {"ab cd ef", 30, {25, 24}},    // "ab cd" fits 25, "ef" wraps
        {"abcdefgh ij", 20, {40, 24}}, // a long word stands alone on its line
        {"one\ntwo", 0, {15, 24}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TextMeasure::Estimate(c.text, {"DejaVuSans", 10, FontStyle::Normal, c.maxWidth}), c.size)
            << c.text;
    }
}

// The default measure at size s: s / 2 units a character, 1.2 s a line.
TEST_F(TextTest, BestFitShrinksToTheLargestSizeThatFitsButNotBelowItsMinimum)
{
    struct Case {
        const char* text;
        bool wrap;
        Vector2 box;
        int fitted;
    };
    const Case cases[] = {
        {"abcd", false, {100, 30}, 20},      // fits at its own size
        {"abcdefghij", false, {60, 30}, 12}, // width decides: 10 characters of 6
        {"ab", false, {100, 14}, 11},        // height decides: one line of 13.2
        {"abcdefghij", false, {20, 30}, 10}, // nothing fits: the minimum
        {"ab cd ef gh", true, {60, 30}, 12}, // two wrapped lines of 14.4
    };
    Canvas* canvas = MakeCanvas("Canvas");
    auto* text = MakeRect("Label", canvas, {0, 0, 100, 20})->gameObject()->AddComponent<Text>();
    text->fontSize(20);
    text->minFontSize(10);
    for (const Case& c : cases) {
        text->text(c.text);
        text->wrapping(c.wrap);
        text->bestFit(false);
        EXPECT_EQ(text->FittedFontSize(c.box), 20) << c.text << ": without best fit the size is kept";
        text->bestFit(true);
        EXPECT_EQ(text->FittedFontSize(c.box), c.fitted) << c.text;
        const Vector2 content = text->ContentSize(c.box);
        if (c.fitted > 10) {
            EXPECT_LE(content.x, c.box.x) << c.text;
            EXPECT_LE(content.y, c.box.y) << c.text;
        }
    }
    // A new text is fitted anew, not served from the last fit.
    text->text("a");
    EXPECT_EQ(text->FittedFontSize({60, 30}), 20);
}

} // namespace
} // namespace engine
