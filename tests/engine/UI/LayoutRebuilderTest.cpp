// SPDX-License-Identifier: MIT
// The frame lays a canvas out again only when something its layout reads has changed: these tests pin
// both halves, that a still screen costs no layout pass and that every kind of change is laid out by the
// next frame.
#include "UITestCanvas.h"

#include "engine/UI/ContentSizeFitter.h"
#include "engine/UI/GridLayoutGroup.h"
#include "engine/UI/LayoutRebuilder.h"
#include "engine/UI/Text.h"
#include "engine/UI/TextMeasure.h"
#include "engine/UI/VerticalLayoutGroup.h"

#include <cmath>
#include <functional>
#include <map>
#include <string>

namespace engine {
namespace {

// Counts the layout passes that reach i
class CountingLayoutGroup : public VerticalLayoutGroup {
public:
    void SetLayout(Axis axis) override
    {
        ++passes;
        VerticalLayoutGroup::SetLayout(axis);
    }
    int passes = 0;
};

// A panel that fits a list of rows, one of them a wrapped text; a character is half the font size wide
// and a line the font size high.
class LayoutRebuilderTest : public UITestCanvas {
protected:
    void SetUp() override
    {
        UITestCanvas::SetUp();
        previousMeasure =
            TextMeasure::SetFunction([](const std::string& text, const TextMeasureRequest& request) {
                const float width = static_cast<float>(text.size() * request.size) / 2.0f;
                const float lineHeight = static_cast<float>(request.size);
                if (request.maxWidth <= 0.0f || width <= request.maxWidth) {
                    return Vector2{width, lineHeight};
                }
                return Vector2{request.maxWidth, std::ceil(width / request.maxWidth) * lineHeight};
            });
        canvas = MakeCanvas("Canvas");
        panel = MakeRect("Panel", canvas, {100, 100, 300, 10});
        group = panel->gameObject()->AddComponent<CountingLayoutGroup>();
        group->spacing(4);
        group->childControlWidth(true);
        group->childControlHeight(true);
        panel->gameObject()->AddComponent<ContentSizeFitter>()->verticalFit(FitMode::PreferredSize);
        label = MakeRect("Label", panel, {0, 0, 10, 10})->gameObject()->AddComponent<Text>();
        label->text("title");
        first = MakeRect("First", panel, {0, 0, 10, 30});
        second = MakeRect("Second", panel, {0, 0, 10, 50});
        outside = MakeRect("Outside", canvas, {500, 100, 10, 40});
        Frame();
        Frame();
    }
    void TearDown() override
    {
        TextMeasure::SetFunction(previousMeasure);
        UITestCanvas::TearDown();
    }

    // Where everything under the canvas is, by name.
    std::map<std::string, Rect> Places() const
    {
        std::map<std::string, Rect> places;
        for (Transform* node : canvas->gameObject()->GetComponentsInChildren<Transform>(true)) {
            if (auto* rect = dynamic_cast<RectTransform*>(node)) {
                places[node->gameObject()->name()] = rect->worldRect();
            }
        }
        return places;
    }

    TextMeasure::Function previousMeasure;
    Canvas* canvas = nullptr;
    RectTransform* panel = nullptr;
    CountingLayoutGroup* group = nullptr;
    Text* label = nullptr;
    RectTransform* first = nullptr;
    RectTransform* second = nullptr;
    RectTransform* outside = nullptr;
};

TEST_F(LayoutRebuilderTest, AStillScreenIsNotLaidOutAgain)
{
    const int settled = group->passes;
    for (int i = 0; i < 5; ++i) {
        Frame();
    }
    EXPECT_EQ(group->passes, settled) << "nothing changed, so no frame laid the panel out";
    // Reading positions (as ray casts and drawing do) changes nothing either.
    (void)first->GetWorldCorners();
    Frame();
    EXPECT_EQ(group->passes, settled);

    label->text("a longer title");
    Frame();
    EXPECT_GT(group->passes, settled);
    const int relaid = group->passes;
    Frame();
    Frame();
    EXPECT_EQ(group->passes, relaid) << "once laid out, the panel is still again";
}

// Whatever changed, the frame after it shows what a full layout pass would: laying the canvas out by
// hand afterwards moves nothing.
TEST_F(LayoutRebuilderTest, EveryChangeIsLaidOutByTheNextFrame)
{
    struct Case {
        const char* name;
        std::function<void()> change;
    };
    const Case cases[] = {
        {"text", [this] { label->text(std::string(100, 'x')); }},
        {"font size", [this] { label->fontSize(30); }},
        {"child added",
         [this] {
             MakeRect("Added", panel, {0, 0, 10, 70});
         }},
        {"child hidden", [this] { first->gameObject()->SetActive(false); }},
        {"child destroyed", [this] { Object::Destroy(first->gameObject()); }},
        {"child moved first", [this] { second->SetAsFirstSibling(); }},
        {"child moved out", [this] { second->SetParent(canvas->transform(), false); }},
        {"child moved in", [this] { outside->SetParent(panel, false); }},
        {"child resized",
         [this] {
             first->sizeDelta({10, 90});
         }},
        {"spacing", [this] { group->spacing(20); }},
        {"padding",
         [this] {
             group->padding({5, 5, 30, 0});
         }},
        {"screen resized", [] { Screen::SetSize(600, 900); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        const auto before = Places();
        c.change();
        // A destroyed object leaves at the end of its frame, so the frame after shows it gone.
        Frame();
        Frame();
        const auto shown = Places();
        LayoutRebuilder::ForceRebuildLayoutImmediate(canvas->rectTransform());
        EXPECT_EQ(shown, Places());
        EXPECT_NE(shown, before) << "the change moved something";
    }
}

TEST_F(LayoutRebuilderTest, ASecondGridSeesItsOwnChanges)
{
    // Two canvases: a change under one lays out that one only.
    Canvas* other = MakeCanvas("Other", 1);
    RectTransform* grid = MakeRect("Grid", other, {0, 0, 200, 200});
    auto* cells = grid->gameObject()->AddComponent<GridLayoutGroup>();
    RectTransform* cell = MakeRect("Cell", grid, {0, 0, 1, 1});
    MakeRect("Cell2", grid, {0, 0, 1, 1});
    Frame();
    const int panelPasses = group->passes;
    cells->cellSize({50, 50});
    Frame();
    EXPECT_EQ(cell->rect().size(), (Vector2{50, 50}));
    EXPECT_EQ(group->passes, panelPasses) << "the other canvas was left alone";
}

} // namespace
} // namespace engine
