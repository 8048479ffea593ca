// SPDX-License-Identifier: MIT
#include "UITestCanvas.h"

#include "engine/UI/CanvasScaler.h"

namespace engine {
namespace {

using RectTransformTest = UITestCanvas;

// The size is the span between the anchors plus sizeDelta, and the pivot sits at the anchored
// offset from the anchor point. For the top-right case the pivot is at (500 - 10, 300 - 5) = (490,
// 295), and taking off 40 x 20 gives (450, 275). For the stretched one the width is 400 - 20 =
// 380.
TEST_F(RectTransformTest, AnchorsPivotAndOffsetsPlaceTheRectangleInItsParent)
{
    struct Case {
        const char* name;
        Vector2 anchorMin, anchorMax, pivot, anchored, sizeDelta;
        Rect expected; // screen pixels
    };
    // The parent covers x 100..500, y 100..300.
    const Case cases[] = {
        {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {40, 20}, {280, 190, 40, 20}},
        {"top-right corner, pivot top-right",
         {1, 1},
         {1, 1},
         {1, 1},
         {-10, -5},
         {40, 20},
         {450, 275, 40, 20}},
        {"stretched with insets", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -40}, {110, 120, 380, 160}},
        {"bottom strip", {0, 0}, {1, 0}, {0.5f, 0}, {0, 10}, {0, 30}, {100, 110, 400, 30}},
    };
    Canvas* canvas = MakeCanvas("Canvas");
    RectTransform* parent = MakeRect("Parent", canvas, {100, 100, 400, 200});
    for (const Case& c : cases) {
        auto* rect =
            static_cast<RectTransform*>(GameObject::Create<RectTransform>(c.name, parent)->transform());
        // All five properties are set in each case, so no expectation rests on a default.
        rect->anchorMin(c.anchorMin);
        rect->anchorMax(c.anchorMax);
        rect->pivot(c.pivot);
        rect->anchoredPosition(c.anchored);
        rect->sizeDelta(c.sizeDelta);
        EXPECT_EQ(rect->worldRect(), c.expected) << c.name;
    }
}

TEST_F(RectTransformTest, StretchedChildrenFollowTheirParentsResize)
{
    Canvas* canvas = MakeCanvas("Canvas");
    RectTransform* parent = MakeRect("Parent", canvas, {0, 0, 200, 100});
    auto* child =
        static_cast<RectTransform*>(GameObject::Create<RectTransform>("Child", parent)->transform());
    child->anchorMin({0, 0});
    child->anchorMax({1, 1});
    child->sizeDelta({-20, -20});
    auto* grandchild =
        static_cast<RectTransform*>(GameObject::Create<RectTransform>("Grandchild", child)->transform());
    grandchild->anchorMin({1, 1});
    grandchild->anchorMax({1, 1});
    grandchild->sizeDelta({10, 10});

    // Only the parent is changed; the child and grandchild must follow without a call of their
    // own.
    parent->sizeDelta({400, 300});
    // 400 - 20 by 300 - 20, centred, which leaves 10 on each side.
    EXPECT_EQ(child->worldRect(), (Rect{10, 10, 380, 280}));
    // Read through Transform, not the rectangle: the world position is already current.
    EXPECT_EQ(grandchild->position(), (Vector3{390, 290, 0}));
}

TEST_F(RectTransformTest, AWorldPositionSetThroughTransformMovesTheAnchoredPosition)
{
    Canvas* canvas = MakeCanvas("Canvas");
    RectTransform* parent = MakeRect("Parent", canvas, {100, 100, 200, 200});
    RectTransform* item = MakeRect("Item", parent, {10, 10, 20, 20});

    item->position({250, 260, 0});
    // Relative to the parent's corner at (100, 100): 250 - 100 and 260 - 100.
    EXPECT_EQ(item->anchoredPosition(), (Vector2{150, 160}));
    EXPECT_EQ(item->worldRect(), (Rect{250, 260, 20, 20}));

    // Re-parented keeping its place on screen, as a dragged item is lifted onto the canvas.
    item->SetParent(canvas->transform(), true);
    // The anchored position is now measured from the canvas corner at (0, 0), so it changes to
    // equal the screen position while the rectangle stays where it was.
    EXPECT_EQ(item->anchoredPosition(), (Vector2{250, 260}));
    EXPECT_EQ(item->worldRect(), (Rect{250, 260, 20, 20}));
}

} // namespace
} // namespace engine
