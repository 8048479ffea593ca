// SPDX-License-Identifier: MIT
#pragma once

#include "engine/UI/LayoutGroup.h"

namespace engine {

// Children one after another along one axis (top to bottom, or left to right) with spacing between
// them. Along the layout axis a controlled child takes its preferred size; across it a controlled child
// stretches over the space inside the padding. An uncontrolled child keeps its own size.
class LinearLayoutGroup : public LayoutGroup {
public:
    float spacing() const { return gap; }
    void spacing(float value);
    bool childControlWidth() const { return controlWidth; }
    void childControlWidth(bool value);
    bool childControlHeight() const { return controlHeight; }
    void childControlHeight(bool value);

    float PreferredSize(Axis axis) const override;
    void SetLayout(Axis axis) override;

protected:
    explicit LinearLayoutGroup(Axis layoutAxis) : mainAxis(layoutAxis) {}

private:
    bool Controls(Axis axis) const { return axis == Axis::Horizontal ? controlWidth : controlHeight; }
    float ChildSize(RectTransform* child, Axis axis) const;

    Axis mainAxis;
    float gap = 0.0f;
    bool controlWidth = false;
    bool controlHeight = false;
};

} // namespace engine
