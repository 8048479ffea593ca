// SPDX-License-Identifier: MIT
#include "engine/Render/UIPainter.h"

#include "engine/Render/TextRasterizer.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/CanvasGroup.h"
#include "engine/UI/Image.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/Text.h"
#include "tests/engine/Render/RenderSceneFixture.h"

namespace engine::test {
namespace {

// Draws a canvas through the scene renderer and checks the pixels, or the number of quads, that
// come out. SetUp adds one canvas to the base scene, AddGraphic places graphics under it, and the
// tests draw a frame and sample it. One canvas unit is taken as one pixel, with (0, 0) at the
// lower left corner. Drawn and untouched pixels are told apart by the blue background, so a
// graphic meant to be seen must not be pure blue.
class RenderUI : public RenderScene {
protected:
    void SetUp() override
    {
        RenderScene::SetUp();
        GameObject* root = GameObject::Create<RectTransform>("Canvas");
        root->AddComponent<Canvas>();
        canvas = root->GetComponent<RectTransform>();
    }

    // With both anchors on the canvas's lower left corner, sizeDelta is the full size and
    // anchoredPosition is measured from that corner. A centre of (80, 60) and a size of (100, 40)
    // cover x 30 to 130 and y 40 to 80. Graphics are added as siblings, and a later one lies over
    // an earlier one, so the order of calls matters in the tests about covering.
    template <typename T> T* AddGraphic(const std::string& name, Vector2 centre, Vector2 size)
    {
        GameObject* object = GameObject::Create<RectTransform>(name, canvas);
        auto* rect = object->GetComponent<RectTransform>();
        rect->anchorMin({0, 0});
        rect->anchorMax({0, 0});
        rect->sizeDelta(size);
        rect->anchoredPosition(centre);
        return object->AddComponent<T>();
    }

    // The margin of 10 levels absorbs rounding, while a half-transparent white, with red near 128,
    // still counts as drawn.
    static bool IsBackground(Color32 pixel) { return pixel.r < 10 && pixel.g < 10 && pixel.b > 245; }

    RectTransform* canvas = nullptr;
};

TEST_F(RenderUI, FilledImageShowsItsFillAmount)
{
    // 100 x 40 pixels centred on (80, 60): x from 30 to 130.
    auto* image = AddGraphic<Image>("Bar", {80, 60}, {100, 40});
    image->color({1, 0, 0, 1});
    image->type(ImageType::Filled);
    // Both samples sit close to the edge of the fill: half of 100 pixels from x = 30 ends at 80,
    // so 78 must be filled and 82 empty. A quarter of 40 pixels from y = 40 ends at 50, between 48
    // and 52.
    struct Case {
        FillMethod method;
        int origin;
        float amount;
        Vector2 filled;
        Vector2 empty;
    };
    const Case cases[] = {
        {FillMethod::Horizontal, 0, 0.5f, {78, 60}, {82, 60}}, // from the left, up to x = 80
        {FillMethod::Horizontal, 1, 0.5f, {82, 60}, {78, 60}}, // from the right
        {FillMethod::Vertical, 0, 0.25f, {80, 48}, {80, 52}},  // from the bottom (y 40) to y = 50
        {FillMethod::Radial360, 0, 0.5f, {100, 60}, {60, 60}}, // clockwise from the top: the right half
        {FillMethod::Horizontal, 0, 0.0f, {0, 0}, {40, 60}},   // nothing
    };
    // One image serves all cases, so each pass sets method, origin and amount together and
    // inherits nothing from the pass before.
    for (const Case& c : cases) {
        image->fillMethod(c.method);
        image->fillOrigin(c.origin);
        image->fillAmount(c.amount);
        const Bitmap frame = Draw();
        // At amount 0 there is no filled part, and the case's {0, 0} is only a filler that must
        // not be sampled.
        if (c.amount > 0.0f) {
            const Color32 filled = At(frame, c.filled);
            EXPECT_TRUE(filled.r > 245 && filled.b < 10)
                << static_cast<int>(c.method) << " origin " << c.origin;
        }
        EXPECT_TRUE(IsBackground(At(frame, c.empty))) << static_cast<int>(c.method) << " origin " << c.origin;
    }
    // The last case left the bar empty, so a half-filled one is drawn before Keep.
    image->fillMethod(FillMethod::Horizontal);
    image->fillOrigin(0);
    image->fillAmount(0.5f);
    Draw();
    Keep("FilledImageShowsItsFillAmount");
}

TEST_F(RenderUI, TextLabelInksItsRectangleOnly)
{
    auto* label = AddGraphic<Text>("Label", {80, 90}, {140, 40});
    label->text("Pibo");
    label->fontSize(24);
    label->fontStyle(FontStyle::Bold);
    label->alignment(Alignment::MiddleCenter);
    label->color(Color::White());

    const Bitmap frame = Draw();
    Keep("TextLabelInksItsRectangleOnly");
    int inside = 0;
    int outside = 0;
    for (int y = 0; y < Height; ++y) {
        for (int x = 0; x < Width; ++x) {
            // The label's rectangle: 80 plus and minus 70 gives 10 to 150, 90 plus and minus 20
            // gives 70 to 110, upper ends excluded.
            const bool inRect = x >= 10 && x < 150 && y >= 70 && y < 110;
            const bool inked = !IsBackground(frame.Get(x, y));
            (inRect ? inside : outside) += inked ? 1 : 0;
        }
    }
    EXPECT_GT(inside, 80) << "the label's glyphs";
    EXPECT_EQ(outside, 0);
    EXPECT_TRUE(IsBackground(frame.Get(12, 72))) << "centred: the rectangle's corner stays clear";
    // The whole word shows: ink spans about its measured width, centred on the rectangle.
    TextLayout layout;
    // Size and weight must repeat the label's, or the width would be that of another face.
    layout.pixelSize = 24;
    layout.style.bold = true;
    const float wordWidth = TextRasterizer::Measure("Pibo", layout).x;
    // Starting values are crossed so that the first inked pixel replaces both; with no ink the
    // difference is negative and the width check fails.
    int leftmost = Width;
    int rightmost = -1;
    for (int y = 70; y < 110; ++y) {
        for (int x = 0; x < Width; ++x) {
            if (!IsBackground(frame.Get(x, y))) {
                leftmost = std::min(leftmost, x);
                rightmost = std::max(rightmost, x);
            }
        }
    }
    // Ink is usually a little narrower than the measured width because glyphs have space at their
    // sides, hence 80 percent: a width of 50 needs an extent above 40.
    EXPECT_GT(static_cast<float>(rightmost - leftmost), wordWidth * 0.8f);
    EXPECT_NEAR((leftmost + rightmost) / 2.0f, 80.0f, 4.0f);

    label->text("");
    const Bitmap empty = Draw();
    EXPECT_TRUE(IsBackground(empty.Get(80, 90)));
}

TEST_F(RenderUI, CanvasGroupAlphaFadesItsSubtree)
{
    auto* image = AddGraphic<Image>("Panel", {80, 60}, {60, 60});
    image->color({1, 1, 1, 1});
    // The group sits on the canvas and not on the image, so its alpha has to be passed down to
    // take effect.
    auto* group = canvas->gameObject()->AddComponent<CanvasGroup>();
    group->alpha(0.5f);
    // Over blue, red becomes 0.5 * 255 + 0.5 * 0 = 127.5, while blue stays 255 because both layers
    // have it in full.
    const Color32 half = At(Draw(), {80, 60});
    EXPECT_NEAR(half.r, 128, 3) << "white at half alpha over blue";
    EXPECT_NEAR(half.b, 255, 3);
    group->alpha(0.0f);
    EXPECT_TRUE(IsBackground(At(Draw(), {80, 60})));
}

TEST_F(RenderUI, ScreenSpaceUIDrawsOverTheWorld)
{
    AddSun({0, 0, 0});
    AddMesh("Box", PrimitiveType::Box, {0, 0, 0}, {0, 1, 0, 1});
    auto* image = AddGraphic<Image>("Cover", {80, 60}, {10, 10});
    image->color({1, 0, 0, 1});
    const Bitmap frame = Draw();
    EXPECT_GT(At(frame, {80, 60}).r, 245) << "the image covers the box";
    // The image ends at y = 65, so y = 68 is just above it and still on the box.
    EXPECT_GT(At(frame, {80, 68}).g, 200) << "the box around it";
}

// A frame's quads are what the UI costs in pixels: nothing that cannot show is among them.
TEST_F(RenderUI, WhatCannotShowIsNotDrawn)
{
    // drawnQuads is a running total; the difference around one Draw is that frame's share, so
    // frames drawn earlier do not count.
    const auto quadsOfAFrame = [this] {
        const std::size_t before = renderer->drawnQuads();
        (void)Draw();
        return renderer->drawnQuads() - before;
    };
    AddSun({0, 0, 0});
    AddMesh("Box", PrimitiveType::Box, {0, 0, 0}, {0, 1, 0, 1});
    AddGraphic<Image>("Beneath", {80, 60}, {40, 40})->color({0, 1, 0, 1});
    auto* clear = AddGraphic<Image>("Clear", {80, 60}, {40, 40});
    clear->color({1, 1, 1, 0});
    // A closed menu: its group at alpha 0.
    auto* menu = AddGraphic<Image>("ClosedMenu", {80, 60}, {60, 60});
    menu->gameObject()->AddComponent<CanvasGroup>()->alpha(0.0f);
    // The row's own colour is opaque: only the group on its parent can hide it.
    auto* row = GameObject::Create<RectTransform>("Row", menu->transform())->AddComponent<Image>();
    row->color({1, 0, 0, 1});
    EXPECT_EQ(quadsOfAFrame(), 1u) << "only the image beneath shows";

    // An opaque face over the whole screen hides the image beneath it, and the box too.
    auto* cover = AddGraphic<Image>("Cover", {80, 60}, {400, 400});
    // Only an opaque cover may drop what lies beneath. Its blue of 0.8 gives 204, which the limit
    // of 190 tells from the green box.
    cover->color({0.2f, 0.2f, 0.8f, 1});
    AddGraphic<Image>("OnTop", {20, 20}, {10, 10})->color({1, 0, 0, 1});
    const Bitmap covered = Draw();
    EXPECT_EQ(quadsOfAFrame(), 2u) << "the cover and what lies on it";
    EXPECT_GT(At(covered, {20, 20}).r, 245);
    EXPECT_GT(At(covered, {80, 60}).b, 190) << "the cover where the box and the image beneath were";

    // Half-transparent, the cover lets the rest show again.
    cover->color({0.2f, 0.2f, 0.8f, 0.5f});
    // Beneath, Cover and OnTop; the clear image and the closed menu are still left out.
    EXPECT_EQ(quadsOfAFrame(), 3u);
}

} // namespace
} // namespace engine::test
