// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Scene/Component.h"
#include "engine/UI/Alignment.h"
#include "engine/UI/RectTransform.h"

#include <vector>

namespace engine {

// Space kept free inside a layout group's rectangle, in its canvas units.
struct Padding {
    float left = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
    float bottom = 0.0f;

    bool operator==(const Padding&) const = default;
};

// Base of the components that place the active children of their rectangle. A group drives its
// children's anchors (to its top-left corner), positions and, where it says so, sizes; inactive children
// are left alone and take no room. Layouts are rebuilt by LayoutRebuilder: every frame before ray casts
// and drawing, or at once on request.
class LayoutGroup : public Component {
public:
    Padding padding() const { return pad; }
    void padding(Padding value);
    Alignment childAlignment() const { return alignment; }
    void childAlignment(Alignment value);

    // The size the group wants along one axis for its current children.
    virtual float PreferredSize(Axis axis) const = 0;
    // Places the children along one axis; the horizontal pass runs before the vertical one.
    virtual void SetLayout(Axis axis) = 0;

    RectTransform* rectTransform() const;
    std::vector<RectTransform*> LayoutChildren() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

    float PaddingTotal(Axis axis) const;
    // Left padding for x, top padding for y: where the layout starts.
    float PaddingStart(Axis axis) const;
    // How far along the free space the content sits, from the start edge (left, or top).
    float AlignmentFromStart(Axis axis) const;
    // Puts a child at pos from the start edge with the given size along one axis.
    static void SetChildAlongAxis(RectTransform* child, Axis axis, float pos, float size);

private:
    Padding pad;
    Alignment alignment = Alignment::UpperLeft;
};

} // namespace engine
