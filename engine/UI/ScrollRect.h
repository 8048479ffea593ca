// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Scene/Component.h"
#include "engine/Scene/Handle.h"
#include "engine/UI/EventHandlers.h"

namespace engine {

class RectTransform;

// A scroll view for long lists: dragging moves the content rectangle inside the viewport, clamped so the
// content never leaves a gap at either end (content shorter than the viewport stays at its top, or its
// left). Give the viewport a RectMask so rows outside it are neither drawn nor pressed. A drag that
// starts on a row's button scrolls the list and does not click the row.
class ScrollRect : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    Handle<RectTransform> content() const { return contentRect; }
    void content(Handle<RectTransform> value) { contentRect = value; }
    // Null: this object's own rectangle.
    Handle<RectTransform> viewport() const { return viewportRect; }
    void viewport(Handle<RectTransform> value) { viewportRect = value; }
    bool vertical() const { return verticalFlag; }
    void vertical(bool value) { verticalFlag = value; }
    bool horizontal() const { return horizontalFlag; }
    void horizontal(bool value) { horizontalFlag = value; }

    // 1 at the top of the content, 0 at its bottom; 1 as well when the content fits.
    float verticalNormalizedPosition() const;
    void verticalNormalizedPosition(float value);

    // Pulls the content back inside its bounds (after its size changed, say).
    void Clamp();

    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;

private:
    RectTransform* View() const;
    // How far the content may move down (positive) and up (negative) in the viewport's units, per axis.
    bool Bounds(Vector2& contentMin, Vector2& contentMax, Vector2& viewMin, Vector2& viewMax) const;
    void MoveContentBy(Vector2 viewDelta);

    Handle<RectTransform> contentRect;
    Handle<RectTransform> viewportRect;
    bool verticalFlag = true;
    bool horizontalFlag = false;
    bool dragging = false;
    Vector2 pointerStart{0.0f, 0.0f};
    Vector2 contentStart{0.0f, 0.0f};
};

} // namespace engine
