// SPDX-License-Identifier: MIT
#include "UITestCanvas.h"

#include "engine/UI/ContentSizeFitter.h"
#include "engine/UI/HorizontalLayoutGroup.h"
#include "engine/UI/LayoutRebuilder.h"
#include "engine/UI/Text.h"
#include "engine/UI/TextMeasure.h"
#include "engine/UI/VerticalLayoutGroup.h"

#include <cmath>

namespace engine {
namespace {

using LinearLayoutGroupTest = UITestCanvas;

// The top padding puts First at 400 - 20 - 40 = 340, and Second follows at 340 - 5 - 60 = 275.
// Only the width is controlled, so both become 300 - 10 - 10 = 280 wide and keep their own
// heights.
TEST_F(LinearLayoutGroupTest, RowsStackWithSpacingAndStretchAcrossWhenControlled)
{
    Canvas* canvas = MakeCanvas("Canvas");
    RectTransform* list = MakeRect("List", canvas, {0, 0, 300, 400});
    auto* group = list->gameObject()->AddComponent<VerticalLayoutGroup>();
    group->padding({10, 10, 20, 0});
    group->spacing(5);
    group->childControlWidth(true);
    RectTransform* first = MakeRect("First", list, {0, 0, 50, 40});
    RectTransform* second = MakeRect("Second", list, {0, 0, 50, 60});
    LayoutRebuilder::ForceRebuildLayoutImmediate(list);
    EXPECT_EQ(first->worldRect(), (Rect{10, 340, 280, 40}));
    EXPECT_EQ(second->worldRect(), (Rect{10, 275, 280, 60}));

    auto* row =
        MakeRect("Row", canvas, {0, 500, 400, 50})->gameObject()->AddComponent<HorizontalLayoutGroup>();
    row->spacing(10);
    // Aligns the children as one block: 60 + 10 + 40 = 110 wide, so it starts at 400 - 110 = 290.
    // Each child is centred in the height by itself, A at 500 + (50 - 20) / 2 = 515 and B at 510.
    row->childAlignment(Alignment::MiddleRight);
    RectTransform* a = MakeRect("A", row, {0, 0, 60, 20});
    RectTransform* b = MakeRect("B", row, {0, 0, 40, 30});
    LayoutRebuilder::ForceRebuildLayoutImmediate(row->rectTransform());
    EXPECT_EQ(a->worldRect(), (Rect{290, 515, 60, 20}));
    EXPECT_EQ(b->worldRect(), (Rect{360, 510, 40, 30}));
}

// The panel's height depends on the text's height, which depends on the width the panel gives it.
// A single rebuild has to settle width first and then height.
TEST_F(LinearLayoutGroupTest, APanelFitsAWrappedMessageInTheSameFrame)
{
    // Every character 10 units wide and every line 20 high, so the sizes are easy to check.
    auto previous = TextMeasure::SetFunction([](const std::string& text, const TextMeasureRequest& request) {
        float width = static_cast<float>(text.size()) * 10.0f;
        // A maxWidth of zero or less means no limit, so the text stays on one line.
        if (request.maxWidth <= 0.0f || width <= request.maxWidth) {
            return Vector2{width, 20.0f};
        }
        float lines = std::ceil(width / request.maxWidth);
        return Vector2{request.maxWidth, lines * 20.0f};
    });
    Canvas* canvas = MakeCanvas("Canvas");
    RectTransform* panel = MakeRect("Panel", canvas, {100, 100, 220, 10});
    auto* group = panel->gameObject()->AddComponent<VerticalLayoutGroup>();
    group->padding({10, 10, 10, 10});
    group->childControlWidth(true);
    group->childControlHeight(true);
    panel->gameObject()->AddComponent<ContentSizeFitter>()->verticalFit(FitMode::PreferredSize);
    auto* message = MakeRect("Message", panel, {0, 0, 10, 10})->gameObject()->AddComponent<Text>();

    message->text(std::string(50, 'x')); // 500 units at a width of 200: three lines
    LayoutRebuilder::ForceRebuildLayoutImmediate(panel);
    // Three lines of 20 plus 10 padding above and below. The text gets 220 - 20 = 200 of the
    // width.
    EXPECT_EQ(panel->rect().size(), (Vector2{220, 80}));
    EXPECT_EQ(message->rectTransform()->rect().size(), (Vector2{200, 60}));
    message->text("short");
    LayoutRebuilder::ForceRebuildLayoutImmediate(panel);
    // 50 units fit on one line, so the panel also shrinks: 20 + 20 = 40.
    EXPECT_EQ(panel->rect().size(), (Vector2{220, 40}));
    // The measure function is shared beyond this test, so the earlier one is put back; otherwise
    // later tests would measure with this one.
    TextMeasure::SetFunction(previous);
}

} // namespace
} // namespace engine
