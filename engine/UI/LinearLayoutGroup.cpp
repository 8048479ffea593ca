// SPDX-License-Identifier: MIT
#include "engine/UI/LinearLayoutGroup.h"

#include "engine/UI/LayoutRebuilder.h"

#include <algorithm>

namespace engine {

// Places children in a line along mainAxis and aligns each of them separately across it.
// PreferredSize and SetLayout both measure through ChildSize along the main axis, so a group given
// exactly its preferred size has no space left over there. The setters go through
// SetLayoutProperty, so assigning the value already held does not ask for a new layout.
void LinearLayoutGroup::spacing(float value)
{
    LayoutRebuilder::SetLayoutProperty(this, gap, value);
}

void LinearLayoutGroup::childControlWidth(bool value)
{
    LayoutRebuilder::SetLayoutProperty(this, controlWidth, value);
}

void LinearLayoutGroup::childControlHeight(bool value)
{
    LayoutRebuilder::SetLayoutProperty(this, controlHeight, value);
}

float LinearLayoutGroup::ChildSize(RectTransform* child, Axis axis) const
{
    return Controls(axis) ? LayoutRebuilder::PreferredSize(child, axis)
                          : child->rect().size()[static_cast<int>(axis)];
}

float LinearLayoutGroup::PreferredSize(Axis axis) const
{
    auto children = LayoutChildren();
    float size = 0.0f;
    for (RectTransform* child : children) {
        float childSize = ChildSize(child, axis);
        // Children of 30, 50 and 20 with a gap of 10 ask for 120 along the main axis but 50 across
        // it, before padding.
        size = axis == mainAxis ? size + childSize : std::max(size, childSize);
    }
    // The count is unsigned, so with no children size() - 1 would wrap round to a huge number.
    if (axis == mainAxis && children.size() > 1) {
        size += gap * static_cast<float>(children.size() - 1);
    }
    return size + PaddingTotal(axis);
}

void LinearLayoutGroup::SetLayout(Axis axis)
{
    auto children = LayoutChildren();
    float available = rectTransform()->rect().size()[static_cast<int>(axis)] - PaddingTotal(axis);
    if (axis != mainAxis) {
        for (RectTransform* child : children) {
            float size = Controls(axis) ? available : child->rect().size()[static_cast<int>(axis)];
            // A controlled child takes all the available space, which leaves nothing to align and
            // starts it at the padding.
            SetChildAlongAxis(child, axis, PaddingStart(axis) + (available - size) * AlignmentFromStart(axis),
                              size);
        }
        return;
    }
    std::vector<float> sizes;
    float total = 0.0f;
    // All sizes are needed before the first child is placed, since the starting point depends on
    // their total.
    for (RectTransform* child : children) {
        sizes.push_back(ChildSize(child, axis));
        total += sizes.back();
    }
    if (children.size() > 1) {
        total += gap * static_cast<float>(children.size() - 1);
    }
    // With 200 available, a total of 120 and an alignment of 0.5, the first child starts 40 past
    // the padding.
    float pos = PaddingStart(axis) + (available - total) * AlignmentFromStart(axis);
    for (std::size_t i = 0; i < children.size(); ++i) {
        SetChildAlongAxis(children[i], axis, pos, sizes[i]);
        pos += sizes[i] + gap;
    }
}

} // namespace engine
