// SPDX-License-Identifier: MIT
#include "UITestCanvas.h"

#include "engine/UI/ContentSizeFitter.h"
#include "engine/UI/GridLayoutGroup.h"
#include "engine/UI/LayoutRebuilder.h"

namespace engine {
namespace {

class GridLayoutGroupTest : public UITestCanvas {
protected:
    void SetUp() override
    {
        UITestCanvas::SetUp();
        Canvas* canvas = MakeCanvas("Canvas");
        // 400 x 300 with its top-left corner at (100, 500).
        holder = MakeRect("Holder", canvas, {100, 200, 400, 300});
        grid = holder->gameObject()->AddComponent<GridLayoutGroup>();
        grid->cellSize({100, 50});
        grid->spacing({10, 5});
        // The order is left, right, top, bottom. The first cell's corner is therefore at 100 + 20
        // = 120 and 500 - 10 = 490, and 380 pixels of width remain for cells.
        grid->padding({20, 0, 10, 0});
        for (int i = 0; i < 5; ++i) {
            // Made 30 x 30 so that a cell measuring 100 x 50 later can only have got that size
            // from the grid.
            cells.push_back(MakeRect("Cell" + std::to_string(i), holder, {0, 0, 30, 30}));
        }
    }

    // Top-left corners of the cells in screen pixels.
    std::vector<Vector2> Corners() const
    {
        std::vector<Vector2> corners;
        for (RectTransform* cell : cells) {
            // Hidden cells are left out, so the list matches the places the grid really hands out.
            if (cell->gameObject()->activeSelf()) {
                Rect r = cell->worldRect();
                EXPECT_EQ(r.size(), (Vector2{100, 50}));
                // y is the bottom edge of a rectangle here, so the height is added to get the top
                // corner.
                corners.push_back({r.x, r.y + r.height});
            }
        }
        return corners;
    }

    RectTransform* holder = nullptr;
    GridLayoutGroup* grid = nullptr;
    std::vector<RectTransform*> cells;
};

// With Cell1 hidden, four cells fill two rows. Columns are 100 + 10 apart (120, 230) and rows 50 +
// 5 apart (490, 435).
TEST_F(GridLayoutGroupTest, CellsFillRowsFromTheTopLeftAfterAnImmediateRebuild)
{
    grid->constraint(GridConstraint::FixedColumnCount);
    grid->constraintCount(2);
    cells[1]->gameObject()->SetActive(false); // a hidden template row takes no cell
    LayoutRebuilder::ForceRebuildLayoutImmediate(holder);
    EXPECT_EQ(Corners(), (std::vector<Vector2>{{120, 490}, {230, 490}, {120, 435}, {230, 435}}));
}

TEST_F(GridLayoutGroupTest, ColumnsAndAlignmentFollowTheConstraint)
{
    struct Case {
        const char* name;
        GridConstraint constraint;
        // Counts columns or rows, as the constraint says. The flexible case gets three columns
        // with a count of 1, so there the width decides.
        int count;
        Alignment alignment;
        std::vector<Vector2> corners;
    };
    // Five cells in two rows need three columns. In the centred case the short last row starts at
    // the block's left edge, 120 + (380 - 320) / 2 = 150, and is not centred by itself. At the
    // bottom right, five rows take 5 x 50 + 4 x 5 = 270, so the first corner is at 200 + 270 =
    // 470.
    const Case cases[] = {
        // 380 inner pixels hold three 100-pixel cells with 10 between them.
        {"flexible",
         GridConstraint::Flexible,
         1,
         Alignment::UpperLeft,
         {{120, 490}, {230, 490}, {340, 490}, {120, 435}, {230, 435}}},
        {"two rows",
         GridConstraint::FixedRowCount,
         2,
         Alignment::UpperLeft,
         {{120, 490}, {230, 490}, {340, 490}, {120, 435}, {230, 435}}},
        // The block of three columns (320 wide) is centred in the 380 inner pixels.
        {"centred",
         GridConstraint::FixedColumnCount,
         3,
         Alignment::UpperCenter,
         {{150, 490}, {260, 490}, {370, 490}, {150, 435}, {260, 435}}},
        {"one column, bottom right",
         GridConstraint::FixedColumnCount,
         1,
         Alignment::LowerRight,
         {{400, 470}, {400, 415}, {400, 360}, {400, 305}, {400, 250}}},
    };
    // The cases share one grid, so each sets all three properties and nothing carries over from
    // the case before.
    for (const Case& c : cases) {
        grid->constraint(c.constraint);
        grid->constraintCount(c.count);
        grid->childAlignment(c.alignment);
        LayoutRebuilder::ForceRebuildLayoutImmediate(holder);
        EXPECT_EQ(Corners(), c.corners) << c.name;
    }
}

TEST_F(GridLayoutGroupTest, AFittedListGrowsWithItsRows)
{
    grid->constraint(GridConstraint::FixedColumnCount);
    grid->constraintCount(2);
    holder->pivot({0, 1}); // grows downwards from its top edge
    // With the pivot at the top left, this is the corner that stays put while the height changes:
    // 500 - 170 = 330 is the new bottom edge.
    holder->anchoredPosition({100, 500});
    holder->gameObject()->AddComponent<ContentSizeFitter>()->verticalFit(FitMode::PreferredSize);
    LayoutRebuilder::ForceRebuildLayoutImmediate(holder);
    // Three rows: 10 padding + 3 x 50 + 2 x 5.
    EXPECT_EQ(holder->worldRect(), (Rect{100, 330, 400, 170}));

    cells.push_back(MakeRect("Cell5", holder, {0, 0, 30, 30}));
    cells.push_back(MakeRect("Cell6", holder, {0, 0, 30, 30}));
    Frame(); // rebuilt before the frame's ray casts, with no call from the caller
    // Seven cells need four rows: 10 + 4 x 50 + 3 x 5 = 225, and 500 - 225 = 275.
    EXPECT_EQ(holder->worldRect(), (Rect{100, 275, 400, 225}));
    // Cell6 is alone in the fourth row, three steps of 55 below 490.
    EXPECT_EQ(Corners().back(), (Vector2{120, 325}));
}

} // namespace
} // namespace engine
