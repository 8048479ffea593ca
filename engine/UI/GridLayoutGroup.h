// SPDX-License-Identifier: MIT
#pragma once

#include "engine/UI/LayoutGroup.h"

namespace engine {

enum class GridConstraint { Flexible, FixedColumnCount, FixedRowCount };

// Children in cells of one size, filling each row left to right from the top, with spacing between
// cells. The column count is fixed, follows a fixed row count, or (Flexible) is as many as fit the width.
// The block of cells sits in the rectangle by the child alignment.
class GridLayoutGroup : public LayoutGroup {
public:
    Vector2 cellSize() const { return cell; }
    void cellSize(Vector2 value);
    Vector2 spacing() const { return gap; }
    void spacing(Vector2 value);
    GridConstraint constraint() const { return rule; }
    void constraint(GridConstraint value);
    int constraintCount() const { return count; }
    // At least 1.
    void constraintCount(int value);

    float PreferredSize(Axis axis) const override;
    void SetLayout(Axis axis) override;

private:
    // Columns for n children; for Flexible, as many as the current width holds.
    int Columns(int children) const;

    Vector2 cell{100.0f, 100.0f};
    Vector2 gap{0.0f, 0.0f};
    GridConstraint rule = GridConstraint::Flexible;
    int count = 2;
};

} // namespace engine
