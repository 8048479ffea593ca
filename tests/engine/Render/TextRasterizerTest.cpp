// SPDX-License-Identifier: MIT
#include "engine/Render/TextRasterizer.h"

#include "engine/Render/Texture.h"

#include <gtest/gtest.h>

namespace engine::test {
namespace {

// Measures, draws, wraps and caches short strings, and compares the results mostly with each other
// rather than with stored images, so little depends on the exact font. Measure, Rasterize and
// BreakLines are static and take a TextLayout; the cache test alone needs a TextRasterizer object,
// whose entries age as EndFrame is called. This helper counts the pixels with alpha above 128 in
// the columns from fromX up to, but not including, toX, so two calls that meet at one column never
// count it twice.
int InkedPixels(const Bitmap& bitmap, int fromX, int toX)
{
    int count = 0;
    for (int y = 0; y < bitmap.height(); ++y) {
        for (int x = fromX; x < toX; ++x) {
            count += bitmap.Get(x, y).a > 128 ? 1 : 0;
        }
    }
    return count;
}

TEST(TextRasterizer, MeasuresAndDrawsByFace)
{
    TextLayout regular;
    regular.pixelSize = 20;
    // The variants are copies, so the face is the only thing that can change the result.
    TextLayout bold = regular;
    bold.style.bold = true;
    TextLayout italic = regular;
    italic.style.italic = true;

    const Vector2 size = TextRasterizer::Measure("Pibo", regular);
    EXPECT_GT(size.x, 20.0f);
    EXPECT_GE(size.y, 20.0f);
    EXPECT_GT(TextRasterizer::Measure("Pibo", bold).x, size.x) << "the bold face is wider";
    EXPECT_EQ(TextRasterizer::Measure("", regular), Vector2(0.0f));

    const Bitmap drawn = TextRasterizer::Rasterize("Pibo", regular);
    // Measure and Rasterize must agree on the width, here cut to whole pixels.
    ASSERT_EQ(drawn.width(), static_cast<int>(size.x));
    EXPECT_GT(InkedPixels(drawn, 0, drawn.width()), 30);
    EXPECT_EQ(drawn.Get(0, 0).a, 0) << "only the glyphs are opaque";

    const Bitmap slanted = TextRasterizer::Rasterize("Pibo", italic);
    EXPECT_NE(slanted.pixels(), drawn.pixels());
    TextLayout unknown = regular;
    unknown.family = "NoSuchFamily";
    EXPECT_EQ(TextRasterizer::Measure("Pibo", unknown), size)
        << "an unknown family falls back to the default";
}

TEST(TextRasterizer, WrapsAtSpacesAndAligns)
{
    TextLayout layout;
    layout.pixelSize = 16;
    const std::string text = "feed the pet every day";
    const float oneLine = TextRasterizer::Measure(text, layout).x;
    // Half the measured width forces a break whatever the font; the cast rounds down, so the limit
    // is never above the half.
    layout.maxWidth = static_cast<int>(oneLine / 2.0f);
    const auto lines = TextRasterizer::BreakLines(text, layout);
    ASSERT_GE(lines.size(), 2u);
    for (const std::string& line : lines) {
        EXPECT_LE(TextRasterizer::Measure(line, layout).x, static_cast<float>(layout.maxWidth)) << line;
    }
    EXPECT_EQ(TextRasterizer::BreakLines("one\ntwo", TextLayout{}).size(), 2u);

    TextLayout narrow;
    narrow.maxWidth = 5;
    // With no space to break at, a word stays whole even though it is wider than the 5 pixel
    // limit.
    EXPECT_EQ(TextRasterizer::BreakLines("unbreakable", narrow), std::vector<std::string>{"unbreakable"});

    // A short last line sits to the right when aligned right, to the left when aligned left.
    TextLayout left;
    left.pixelSize = 16;
    TextLayout right = left;
    right.alignX = 1.0f;
    // The first line sets the bitmap's width, which leaves the short "x" room to move.
    const Bitmap leftDrawn = TextRasterizer::Rasterize("wide line\nx", left);
    const Bitmap rightDrawn = TextRasterizer::Rasterize("wide line\nx", right);
    const int half = leftDrawn.width() / 2;
    // Row 0 is the bottom row, so copying the lower half of the rows isolates the second line;
    // counting the whole bitmap would include "wide line", which has ink on both sides.
    auto bottomInk = [&](const Bitmap& bitmap, int from, int to) {
        Bitmap bottom(bitmap.width(), bitmap.height() / 2);
        for (int y = 0; y < bottom.height(); ++y) {
            for (int x = 0; x < bitmap.width(); ++x) {
                bottom.Set(x, y, bitmap.Get(x, y));
            }
        }
        return InkedPixels(bottom, from, to);
    };
    EXPECT_GT(bottomInk(leftDrawn, 0, half), 0);
    EXPECT_EQ(bottomInk(leftDrawn, half, leftDrawn.width()), 0);
    EXPECT_EQ(bottomInk(rightDrawn, 0, half), 0);
    EXPECT_GT(bottomInk(rightDrawn, half, rightDrawn.width()), 0);
}

TEST(TextRasterizer, CachesTexturesWhileUsed)
{
    TextRasterizer rasterizer;
    TextLayout layout;
    auto first = rasterizer.Get("Coins: 10", layout);
    ASSERT_TRUE(first.texture);
    EXPECT_EQ(rasterizer.Get("Coins: 10", layout).texture, first.texture);
    EXPECT_FALSE(rasterizer.Get("", layout).texture);

    rasterizer.EndFrame(1);
    rasterizer.Get("Coins: 10", layout);
    rasterizer.EndFrame(1);
    // This Get counts as a use as well; the three frames that end after it without another request
    // empty the cache, even though first is still in scope.
    EXPECT_EQ(rasterizer.Get("Coins: 10", layout).texture, first.texture) << "used every frame, kept";
    rasterizer.EndFrame(1);
    rasterizer.EndFrame(1);
    rasterizer.EndFrame(1);
    EXPECT_EQ(rasterizer.cachedCount(), 0u);
}

} // namespace
} // namespace engine::test
