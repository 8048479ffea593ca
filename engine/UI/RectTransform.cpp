// SPDX-License-Identifier: MIT
#include "engine/UI/RectTransform.h"

#include "engine/Scene/ComponentMessages.h"
#include "engine/Scene/GameObject.h"
#include "engine/UI/LayoutRebuilder.h"

#include <algorithm>
#include <vector>

namespace engine {
namespace {

// Derives the Transform's local position from anchors, pivot, anchored position and size delta.
// Setters store their value and hand over to Refresh, which rewrites the local position, marks the
// layout and carries a size change down to the children. Moves made through the Transform travel
// the other way: OnTransformChanged works out the anchored position from them, and the writing
// flag keeps the two directions apart. Queries in world or screen space run SyncChain first.
Vector2 Lerp2(Vector2 a, Vector2 b, Vector2 t)
{
    return a + (b - a) * t;
}

} // namespace

void RectTransform::anchorMin(Vector2 value)
{
    // Compared before the assignment, because Refresh marks the layout for an unchanged value only
    // if the position or size turns out to be stale.
    const bool changed = anchorMinValue != value;
    anchorMinValue = value;
    Refresh(changed);
}

void RectTransform::anchorMax(Vector2 value)
{
    const bool changed = anchorMaxValue != value;
    anchorMaxValue = value;
    Refresh(changed);
}

void RectTransform::pivot(Vector2 value)
{
    const bool changed = pivotValue != value;
    pivotValue = value;
    Refresh(changed);
    // Children hang on this rectangle's corners, which moved relative to the pivot even at the same size.
    RefreshChildren();
}

void RectTransform::anchoredPosition(Vector2 value)
{
    const bool changed = anchoredValue != value;
    anchoredValue = value;
    Refresh(changed);
}

void RectTransform::sizeDelta(Vector2 value)
{
    const bool changed = sizeDeltaValue != value;
    sizeDeltaValue = value;
    Refresh(changed);
}

Vector2 RectTransform::offsetMin() const
{
    // The pivot lies size times pivot away from the lower-left corner: size 100, pivot 0.5 and
    // anchored position 0 give -50 here and +50 for offsetMax.
    return anchoredValue - sizeDeltaValue * pivotValue;
}

void RectTransform::offsetMin(Vector2 value)
{
    // Read before the fields change, since offsetMax is derived from them. From offsets -50 and 50
    // with pivot 0.5, a new minimum of -30 gives size 80 and anchored position 10, and the maximum
    // is still 50.
    Vector2 max = offsetMax();
    const Vector2 size = max - value;
    const Vector2 anchored = value + size * pivotValue;
    const bool changed = size != sizeDeltaValue || anchored != anchoredValue;
    sizeDeltaValue = size;
    anchoredValue = anchored;
    // One Refresh after both fields are written, so children and components don't see the new size
    // with the old position.
    Refresh(changed);
}

Vector2 RectTransform::offsetMax() const
{
    return anchoredValue + sizeDeltaValue * (Vector2(1.0f) - pivotValue);
}

void RectTransform::offsetMax(Vector2 value)
{
    Vector2 min = offsetMin();
    const Vector2 size = value - min;
    const Vector2 anchored = min + size * pivotValue;
    const bool changed = size != sizeDeltaValue || anchored != anchoredValue;
    sizeDeltaValue = size;
    anchoredValue = anchored;
    Refresh(changed);
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size)
{
    int i = static_cast<int>(axis);
    Vector2 span = (anchorMaxValue - anchorMinValue) * ParentSize();
    const bool changed = sizeDeltaValue[i] != size - span[i];
    // In a parent 400 wide with anchors at 0 and 1, a wanted width of 300 stores -100, which
    // rect() adds back to the span of 400.
    sizeDeltaValue[i] = size - span[i];
    Refresh(changed);
}

Rect RectTransform::rect() const
{
    // Computed afresh through the parents' sizes and not from local positions, so it needs no
    // SyncChain.
    Vector2 size = sizeDeltaValue + (anchorMaxValue - anchorMinValue) * ParentSize();
    return {-pivotValue.x * size.x, -pivotValue.y * size.y, size.x, size.y};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const
{
    // The matrix is built from local positions, so these must be brought up to date before it is
    // read.
    SyncChain();
    Rect local = rect();
    Matrix4 world = localToWorldMatrix();
    auto at = [&](float x, float y) { return Vector3(world * Vector4(x, y, 0.0f, 1.0f)); };
    Vector2 lo = local.min();
    Vector2 hi = local.max();
    return {at(lo.x, lo.y), at(lo.x, hi.y), at(hi.x, hi.y), at(hi.x, lo.y)};
}

Rect RectTransform::worldRect() const
{
    auto corners = GetWorldCorners();
    Vector2 lo(corners[0]);
    Vector2 hi(corners[0]);
    for (const Vector3& corner : corners) {
        lo = glm::min(lo, Vector2(corner));
        hi = glm::max(hi, Vector2(corner));
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

bool RectTransform::ContainsScreenPoint(Vector2 point) const
{
    return rect().Contains(ScreenToLocalPoint(point));
}

Vector2 RectTransform::ScreenToLocalPoint(Vector2 point) const
{
    SyncChain();
    return Vector2(InverseTransformPoint(Vector3(point, 0.0f)));
}

void RectTransform::SyncChain() const
{
    // An object built under a parent, or one whose ancestors were resized while it was inactive, may not
    // have been refreshed yet: refresh from the root down.
    std::vector<RectTransform*> chain;
    // The const_cast lets a const query refresh derived state. The chain ends at the first parent
    // that is not a RectTransform.
    for (auto* node = const_cast<RectTransform*>(this); node != nullptr; node = node->parentRect()) {
        chain.push_back(node);
    }
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        (*it)->Refresh();
    }
}

RectTransform* RectTransform::parentRect() const
{
    return dynamic_cast<RectTransform*>(parent());
}

void RectTransform::OnTransformChanged()
{
    // Refresh's own write of the local position must not be taken for a move made from outside.
    if (writing) {
        return;
    }
    // Someone moved the transform directly (a world position set while dragging, a new parent): the
    // anchored position follows what they set.
    anchoredValue = Vector2(localPosition()) - AnchorReference();
    // The local position normally matches the new anchored position already, so Refresh would see
    // no move; passing true gets the layout marked.
    Refresh(true);
}

void RectTransform::OnSiblingsChanged()
{
    LayoutRebuilder::MarkLayoutForRebuild(this);
}

void RectTransform::OnEnable()
{
    LayoutRebuilder::MarkLayoutForRebuild(this);
}

void RectTransform::OnDisable()
{
    LayoutRebuilder::MarkLayoutForRebuild(this);
}

Vector2 RectTransform::AnchorReference() const
{
    RectTransform* up = parentRect();
    if (up == nullptr) {
        return {0.0f, 0.0f};
    }
    Rect parentLocal = up->rect();
    // With anchors at 0 and 1 and pivot 0.5, in a parent 400 wide whose own pivot is 0.5, this is
    // -200 + 0.5 * 400 = 0, the parent's centre.
    return parentLocal.min() + Lerp2(anchorMinValue, anchorMaxValue, pivotValue) * parentLocal.size();
}

Vector2 RectTransform::ParentSize() const
{
    RectTransform* up = parentRect();
    // Without a parent rectangle the anchors span nothing, and the size delta is the whole size.
    return up == nullptr ? Vector2(0.0f) : up->rect().size();
}

void RectTransform::Refresh(bool changed)
{
    Vector3 current = localPosition();
    // Depth is not governed by the anchors, so z is kept as it was set.
    Vector3 wanted(AnchorReference() + anchoredValue, current.z);
    if (wanted != current) {
        writing = true;
        localPosition(wanted);
        writing = false;
        changed = true;
    }
    if (changed) {
        LayoutRebuilder::MarkLayoutForRebuild(this);
    }
    Rect now = rect();
    // Only the size is compared, so a pivot change alone does not get in here.
    if (now.size() != lastRect.size()) {
        // Stored before the children and components are told, so a call that comes back here at
        // the same size does not repeat the notifications.
        lastRect = now;
        LayoutRebuilder::MarkLayoutForRebuild(this);
        RefreshChildren();
        if (gameObject() != nullptr) {
            ComponentMessages::RectTransformDimensionsChange(gameObject());
        }
    }
    lastRect = now;
}

void RectTransform::RefreshChildren()
{
    for (Transform* child : children()) {
        if (auto* rectChild = dynamic_cast<RectTransform*>(child)) {
            // The descent goes on only below children whose size changes too; one with both
            // anchors at a single point keeps its size, and it stops there.
            rectChild->Refresh();
        }
    }
}

} // namespace engine
