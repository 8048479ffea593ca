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
    struct Case { const char* text; float maxWidth; Vector2 size; };
    // Size 10: 5 units a character, 12 a line.
    const Case cases[] = {
        {"abcd", 0, {20, 12}},
        {"\xC3\xA9t\xC3\xA9", 0, {15, 12}},
        {"ab cd ef", 30, {25, 24}},      // "ab cd" fits 25, "ef" wraps
        {"abcdefgh ij", 20, {40, 24}},   // a long word stands alone on its line
        {"one\ntwo", 0, {15, 24}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TextMeasure::Estimate(c.text, {"DejaVuSans", 10, FontStyle::Normal, c.maxWidth}), c.size) << c.text;
    }
}

} // namespace
} // namespace engine
