// SPDX-License-Identifier: MIT
#include "UITestCanvas.h"

#include "engine/UI/Button.h"
#include "engine/UI/ContentSizeFitter.h"
#include "engine/UI/RectMask.h"
#include "engine/UI/ScrollRect.h"
#include "engine/UI/VerticalLayoutGroup.h"

namespace engine {
namespace {

class ScrollRectTest : public UITestCanvas {
protected:
    void SetUp() override
    {
        UITestCanvas::SetUp();
        Canvas* canvas = MakeCanvas("Canvas");
        // A 200-high viewport over ten 50-high rows (500 high in all).
        Image* view = MakeImage("Viewport", canvas, {100, 100, 300, 200});
        view->gameObject()->AddComponent<RectMask>();
        scroll = view->gameObject()->AddComponent<ScrollRect>();
        content = static_cast<RectTransform*>(
            GameObject::Create<RectTransform>("Content", view->transform())->transform());
        content->anchorMin({0, 1});
        content->anchorMax({1, 1});
        content->pivot({0.5f, 1});
        content->sizeDelta({0, 0});
        content->gameObject()->AddComponent<VerticalLayoutGroup>()->childControlWidth(true);
        content->gameObject()->AddComponent<ContentSizeFitter>()->verticalFit(FitMode::PreferredSize);
        for (int i = 0; i < 10; ++i) {
            Image* row = MakeImage("Row" + std::to_string(i), content, {0, 0, 10, 50});
            (void)row->gameObject()->AddComponent<Button>()->onClick().AddListener(
                [this, i] { clicked.push_back(i); });
        }
        scroll->content(content);
        Frame();
    }

    float ContentTop() const { return content->worldRect().y + content->worldRect().height; }

    ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
    std::vector<int> clicked;
};

TEST_F(ScrollRectTest, DraggingScrollsWithinTheEndsOfTheList)
{
    EXPECT_FLOAT_EQ(ContentTop(), 300);
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1);

    Press({200, 150});
    MoveTo({200, 250}); // up by 100: the rows move up
    EXPECT_FLOAT_EQ(ContentTop(), 400);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 2.0f / 3.0f, 1e-5f);
    MoveTo({200, 900}); // far past the end: the last row stops at the viewport's bottom
    EXPECT_FLOAT_EQ(content->worldRect().y, 100);
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0);
    MoveTo({200, -900}); // and back past the start: the first row stops at its top
    Lift({200, -900});
    EXPECT_FLOAT_EQ(ContentTop(), 300);
    EXPECT_TRUE(clicked.empty()); // the drag began on a row; it scrolled instead of clicking it

    scroll->verticalNormalizedPosition(0.5f);
    EXPECT_FLOAT_EQ(ContentTop(), 450);
}

TEST_F(ScrollRectTest, RowsScrolledOutOfTheViewportCannotBePressed)
{
    scroll->verticalNormalizedPosition(0);
    Tap({200, 280}); // row 6 is at the top of the viewport now
    Tap({200, 320}); // above the viewport: row 5 lies there, clipped
    EXPECT_EQ(clicked, (std::vector<int>{6}));
}

} // namespace
} // namespace engine
