// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Core/Math.h"
#include "engine/Scene/Transform.h"
#include "engine/UI/Rect.h"

#include <array>

namespace engine {

enum class Axis { Horizontal = 0, Vertical = 1 };

// The transform of every UI object: a rectangle placed inside its parent's rectangle by anchors (fractions
// of the parent, bottom-left 0,0 to top-right 1,1), a pivot (a fraction of its own rectangle), the pivot's
// offset from the anchors and the size beyond what the anchors span. The Transform's local position is
// kept derived from these, so world positions (screen pixels under a screen-space canvas, origin
// bottom-left, y up) are always current; a local or world position set through Transform moves the
// anchored position with it. Create UI objects with GameObject::Create<RectTransform>.
class RectTransform : public Transform {
public:
    RectTransform() = default;

    Vector2 anchorMin() const { return anchorMinValue; }
    void anchorMin(Vector2 value);
    Vector2 anchorMax() const { return anchorMaxValue; }
    void anchorMax(Vector2 value);
    Vector2 pivot() const { return pivotValue; }
    void pivot(Vector2 value);
    // The pivot relative to the point the anchors give it, in the parent's units.
    Vector2 anchoredPosition() const { return anchoredValue; }
    void anchoredPosition(Vector2 value);
    // Size minus the span of the anchors; with both anchors at one point it is the size itself.
    Vector2 sizeDelta() const { return sizeDeltaValue; }
    void sizeDelta(Vector2 value);
    // Bottom-left and top-right corners relative to the anchors; setting one keeps the other in place.
    Vector2 offsetMin() const;
    void offsetMin(Vector2 value);
    Vector2 offsetMax() const;
    void offsetMax(Vector2 value);
    void SetSizeWithCurrentAnchors(Axis axis, float size);

    // The rectangle in its own local space: x, y of the bottom-left corner relative to the pivot.
    Rect rect() const;
    // Bottom-left, top-left, top-right, bottom-right, in world space (screen pixels on a screen canvas).
    std::array<Vector3, 4> GetWorldCorners() const;
    // The bounds of the world corners in x and y: the on-screen rectangle when nothing is rotated.
    Rect worldRect() const;
    // Whether a screen point falls inside, rotation and scale included.
    bool ContainsScreenPoint(Vector2 point) const;
    // A screen point in this rectangle's local space (relative to the pivot).
    Vector2 ScreenToLocalPoint(Vector2 point) const;

    // The nearest ancestor's RectTransform; null at a UI root.
    RectTransform* parentRect() const;

protected:
    void OnTransformChanged() override;
    void OnSiblingsChanged() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    // The point in the parent's local space that the anchors and pivot tie this rectangle to.
    Vector2 AnchorReference() const;
    Vector2 ParentSize() const;
    // Rewrites the local position from the anchored position, then refreshes the children when the
    // size changed (their anchors hang on it) and tells the object's components. `changed`: the caller
    // changed a value, so the layout is marked even when neither position nor size moved.
    void Refresh(bool changed = false);
    void RefreshChildren();
    void SyncChain() const;

    Vector2 anchorMinValue{0.5f, 0.5f};
    Vector2 anchorMaxValue{0.5f, 0.5f};
    Vector2 pivotValue{0.5f, 0.5f};
    Vector2 anchoredValue{0.0f, 0.0f};
    Vector2 sizeDeltaValue{100.0f, 100.0f};
    Rect lastRect{-50.0f, -50.0f, 100.0f, 100.0f};
    bool writing = false;
};

} // namespace engine
