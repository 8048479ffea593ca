// SPDX-License-Identifier: MIT
#include "engine/UI/LayoutGroup.h"

#include "engine/Scene/GameObject.h"
#include "engine/UI/LayoutRebuilder.h"

namespace engine {

// Supplies what layout groups share: which children take part, how padding and alignment read
// along an axis, and how a child is put in place. A group such as GridLayoutGroup fetches the
// children, works out a start from the padding and alignment, and hands each position to
// SetChildAlongAxis. Changed properties go through LayoutRebuilder, and enabling or disabling the
// group marks its layout for rebuild.
RectTransform* LayoutGroup::rectTransform() const
{
    return dynamic_cast<RectTransform*>(transform());
}

void LayoutGroup::padding(Padding value)
{
    LayoutRebuilder::SetLayoutProperty(this, pad, value);
}

void LayoutGroup::childAlignment(Alignment value)
{
    LayoutRebuilder::SetLayoutProperty(this, alignment, value);
}

void LayoutGroup::OnEnable()
{
    LayoutRebuilder::MarkLayoutForRebuild(transform());
}

void LayoutGroup::OnDisable()
{
    LayoutRebuilder::MarkLayoutForRebuild(transform());
}

std::vector<RectTransform*> LayoutGroup::LayoutChildren() const
{
    std::vector<RectTransform*> children;
    for (Transform* child : transform()->children()) {
        auto* rect = dynamic_cast<RectTransform*>(child);
        if (rect != nullptr && rect->gameObject()->activeSelf()) {
            children.push_back(rect);
        }
    }
    return children;
}

float LayoutGroup::PaddingTotal(Axis axis) const
{
    return axis == Axis::Horizontal ? pad.left + pad.right : pad.top + pad.bottom;
}

float LayoutGroup::PaddingStart(Axis axis) const
{
    return axis == Axis::Horizontal ? pad.left : pad.top;
}

float LayoutGroup::AlignmentFromStart(Axis axis) const
{
    Vector2 fraction = AlignmentFraction(alignment);
    // Vertical fractions count up from the bottom but layouts start at the top, so y is flipped: a
    // fraction of 1 becomes 0.
    return axis == Axis::Horizontal ? fraction.x : 1.0f - fraction.y;
}

void LayoutGroup::SetChildAlongAxis(RectTransform* child, Axis axis, float pos, float size)
{
    int i = static_cast<int>(axis);
    // Anchored at the parent's left edge for x and its top edge for y, where layouts start.
    float edge = axis == Axis::Horizontal ? 0.0f : 1.0f;
    // Only component i of these copies changes, so the other axis keeps what its own pass set.
    Vector2 anchorMin = child->anchorMin();
    Vector2 anchorMax = child->anchorMax();
    Vector2 sizeDelta = child->sizeDelta();
    Vector2 anchored = child->anchoredPosition();
    anchorMin[i] = edge;
    anchorMax[i] = edge;
    sizeDelta[i] = size;
    Vector2 pivot = child->pivot();
    // pos is the child's near edge, but the anchored position places its pivot: pos 10, size 100
    // and pivot 0.5 give 60 for x, and -60 for y, which grows upward.
    anchored[i] = axis == Axis::Horizontal ? pos + size * pivot.x : -pos - size * (1.0f - pivot.y);
    // Each setter is called only on a difference, so repeating a settled layout writes nothing to
    // the child.
    if (child->anchorMin() != anchorMin) {
        child->anchorMin(anchorMin);
    }
    if (child->anchorMax() != anchorMax) {
        child->anchorMax(anchorMax);
    }
    if (child->sizeDelta() != sizeDelta) {
        child->sizeDelta(sizeDelta);
    }
    if (child->anchoredPosition() != anchored) {
        child->anchoredPosition(anchored);
    }
}

} // namespace engine
