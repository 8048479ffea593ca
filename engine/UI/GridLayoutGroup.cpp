// SPDX-License-Identifier: MIT
#include "engine/UI/GridLayoutGroup.h"

#include "engine/UI/LayoutRebuilder.h"

#include <algorithm>
#include <cmath>

namespace engine {

// Lays children out in equal cells, one axis per call. Both the preferred size and the placement
// take their column count from Columns, so they agree on how children wrap into rows. In Flexible
// mode that count comes from the current width, so the vertical figures are right only once the
// width is settled.
void GridLayoutGroup::cellSize(Vector2 value)
{
    LayoutRebuilder::SetLayoutProperty(this, cell, value);
}

void GridLayoutGroup::spacing(Vector2 value)
{
    LayoutRebuilder::SetLayoutProperty(this, gap, value);
}

void GridLayoutGroup::constraint(GridConstraint value)
{
    LayoutRebuilder::SetLayoutProperty(this, rule, value);
}

void GridLayoutGroup::constraintCount(int value)
{
    // CeilDiv and the row arithmetic divide by this count, so it must not reach 0.
    LayoutRebuilder::SetLayoutProperty(this, count, value < 1 ? 1 : value);
}
namespace {

int CeilDiv(int a, int b)
{
    // Rounds up for a of 0 or more and positive b: 7 children in 3 columns give (7 + 2) / 3 = 3
    // rows.
    return (a + b - 1) / b;
}

} // namespace

int GridLayoutGroup::Columns(int children) const
{
    switch (rule) {
    case GridConstraint::FixedColumnCount:
        return count;
    case GridConstraint::FixedRowCount:
        return std::max(1, CeilDiv(children, count));
    case GridConstraint::Flexible:
        break;
    }
    // The last column has no gap after it, so one gap is added to the width before dividing: width
    // 320, cell 100 and gap 10 give 330 / 110 = 3 columns.
    float width = rectTransform()->rect().width - PaddingTotal(Axis::Horizontal);
    // The small allowance keeps a width that is an exact fit from losing a column to rounding.
    int fit = static_cast<int>(std::floor((width + gap.x + 0.001f) / (cell.x + gap.x)));
    return std::max(1, fit);
}

float GridLayoutGroup::PreferredSize(Axis axis) const
{
    int n = static_cast<int>(LayoutChildren().size());
    int i = static_cast<int>(axis);
    int cells = 0;
    if (axis == Axis::Horizontal) {
        // The wanted width cannot depend on the current one, so Flexible asks for a nearly square
        // block: 7 children want 3 columns.
        cells = rule == GridConstraint::Flexible
                    ? static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n))))
                    : Columns(n);
    } else {
        cells = n == 0 ? 0 : CeilDiv(n, Columns(n));
    }
    return PaddingTotal(axis) + static_cast<float>(cells) * cell[i] +
           static_cast<float>(std::max(0, cells - 1)) * gap[i];
}

void GridLayoutGroup::SetLayout(Axis axis)
{
    auto children = LayoutChildren();
    int n = static_cast<int>(children.size());
    if (n == 0) {
        return;
    }
    int columns = Columns(n);
    int i = static_cast<int>(axis);
    // Capped at n so that a row with fewer children than columns is aligned by the cells it really
    // uses.
    int cells = axis == Axis::Horizontal ? std::min(columns, n) : CeilDiv(n, columns);
    float required = static_cast<float>(cells) * cell[i] + static_cast<float>(cells - 1) * gap[i];
    float available = rectTransform()->rect().size()[i] - PaddingTotal(axis);
    float start = PaddingStart(axis) + (available - required) * AlignmentFromStart(axis);
    for (int k = 0; k < n; ++k) {
        // With 3 columns, child 4 lands in column 1 and row 1, both counted from 0.
        int index = axis == Axis::Horizontal ? k % columns : k / columns;
        SetChildAlongAxis(children[static_cast<std::size_t>(k)], axis,
                          start + static_cast<float>(index) * (cell[i] + gap[i]), cell[i]);
    }
}

} // namespace engine
