// SPDX-License-Identifier: MIT
#include "UITestCanvas.h"

#include "engine/UI/CanvasScaler.h"

#include <cmath>

namespace engine {
namespace {

using CanvasScalerTest = UITestCanvas;

TEST_F(CanvasScalerTest, ScalingWithTheScreenMovesAndSizesElementsInPixels)
{
    struct Case {
        int screenWidth, screenHeight;
        Vector2 reference;
        float match;
        float factor;
    };
    // The factor blends the two ratios of screen to reference on a logarithmic scale. For 1600 x
    // 300 against 800 x 600 they are 2 and 0.5, whose logarithms cancel out to a factor of 1,
    // where a plain average would give 1.25. In the last row height alone counts: 2340 / 1500 =
    // 1.56.
    const Case cases[] = {
        {800, 600, {800, 600}, 0.0f, 1.0f},      {1600, 1200, {800, 600}, 0.5f, 2.0f},
        {1600, 600, {800, 600}, 0.0f, 2.0f}, // width alone
        {1600, 600, {800, 600}, 1.0f, 1.0f}, // height alone
        {1600, 300, {800, 600}, 0.5f, 1.0f}, // twice as wide, half as high: the blend cancels out
        {1080, 2340, {1000, 1500}, 1.0f, 1.56f},
    };
    for (const Case& c : cases) {
        Application::Reset();
        Screen::SetSize(c.screenWidth, c.screenHeight);
        Canvas* canvas = MakeCanvas("Canvas");
        auto* scaler = canvas->gameObject()->AddComponent<CanvasScaler>();
        scaler->referenceResolution(c.reference);
        scaler->matchWidthOrHeight(c.match);
        // 100 units from the top-right corner, 50 units square.
        auto* rect = static_cast<RectTransform*>(
            GameObject::Create<RectTransform>("Badge", canvas->transform())->transform());
        // Both anchors and the pivot are in the top-right corner, so position and size are offsets
        // from there and the scale shows in each of them.
        rect->anchorMin({1, 1});
        rect->anchorMax({1, 1});
        rect->pivot({1, 1});
        rect->anchoredPosition({-100, -100});
        rect->sizeDelta({50, 50});

        // No frame has been stepped since the scaler was set up, so the factor must already be
        // right when it is read.
        EXPECT_NEAR(canvas->scaleFactor(), c.factor, 1e-4f) << c.screenWidth << "x" << c.screenHeight;
        Rect onScreen = rect->worldRect();
        // With a factor of 1.56 the badge is 78 pixels wide, its right edge is at 1080 - 156 = 924
        // and its top at 2340 - 156 = 2184.
        EXPECT_NEAR(onScreen.width, 50 * c.factor, 1e-2f);
        EXPECT_NEAR(onScreen.x + onScreen.width, c.screenWidth - 100 * c.factor, 1e-2f);
        EXPECT_NEAR(onScreen.y + onScreen.height, c.screenHeight - 100 * c.factor, 1e-2f);
        // The canvas itself covers the screen in pixels whatever the factor is.
        EXPECT_EQ(canvas->rectTransform()->worldRect(),
                  (Rect{0, 0, static_cast<float>(c.screenWidth), static_cast<float>(c.screenHeight)}));
    }
}

TEST_F(CanvasScalerTest, EveryScalerInactiveOnesIncludedCanBeFoundAndChanged)
{
    Canvas* shown = MakeCanvas("Shown");
    Canvas* hidden = MakeCanvas("Hidden");
    shown->gameObject()->AddComponent<CanvasScaler>();
    hidden->gameObject()->AddComponent<CanvasScaler>();
    hidden->gameObject()->SetActive(false);

    // The argument true includes inactive objects; without it the hidden scaler would be left out.
    auto scalers = Object::FindObjectsOfType<CanvasScaler>(true);
    ASSERT_EQ(scalers.size(), 2u);
    for (CanvasScaler* scaler : scalers) {
        scaler->referenceResolution({1000, 1200});
    }
    EXPECT_EQ(hidden->gameObject()->GetComponent<CanvasScaler>()->referenceResolution(),
              (Vector2{1000, 1200}));

    // A 800 x 600 screen against 1000 x 1200, by width: 0.8 on screen units per reference unit.
    EXPECT_NEAR(shown->scaleFactor(), 0.8f, 1e-5f);
    // The resolution was changed while this canvas was inactive, and the factor must take it into
    // account as soon as the canvas is switched on, with no frame in between.
    hidden->gameObject()->SetActive(true);
    EXPECT_NEAR(hidden->scaleFactor(), 0.8f, 1e-5f);
}

TEST_F(CanvasScalerTest, TheCanvasFollowsAScreenResizeOnTheNextFrame)
{
    Canvas* canvas = MakeCanvas("Canvas");
    // 1200 / 400 and 900 / 300 are both 3, so the result does not depend on how width and height
    // are blended.
    canvas->gameObject()->AddComponent<CanvasScaler>()->referenceResolution({400, 300});
    Screen::SetSize(1200, 900);
    Frame();
    EXPECT_NEAR(canvas->scaleFactor(), 3.0f, 1e-5f);
    // The canvas's own rect is in reference units, 1200 / 3 by 900 / 3, unlike its world rect,
    // which is in pixels.
    EXPECT_EQ(canvas->rectTransform()->rect().size(), (Vector2{400, 300}));
}

} // namespace
} // namespace engine
