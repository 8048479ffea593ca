// SPDX-License-Identifier: MIT
#include "engine/UI/ScrollRect.h"

#include "engine/Core/Numeric.h"
#include "engine/UI/PointerEventData.h"
#include "engine/UI/RectTransform.h"

#include <algorithm>
#include <limits>

namespace engine {

// Scrolls by changing the content's anchored position, with all measuring done in the viewport's
// local space. Bounds supplies the extents of content and viewport, Clamp and the normalized
// position turn them into a shift, and MoveContentBy converts that shift and applies it. A drag
// records its starting point in OnBeginDrag, and each OnDrag places the content anew from there
// and then clamps it. Without an assigned viewport, the object's own rectangle serves.
RectTransform* ScrollRect::View() const
{
    RectTransform* view = viewportRect.get();
    return view != nullptr ? view : dynamic_cast<RectTransform*>(transform());
}

bool ScrollRect::Bounds(Vector2& contentMin, Vector2& contentMax, Vector2& viewMin, Vector2& viewMax) const
{
    RectTransform* view = View();
    RectTransform* moving = contentRect.get();
    // On false the four outputs are left unset, so callers must return without reading them.
    if (view == nullptr || moving == nullptr) {
        return false;
    }
    // Starting from inverted extremes lets the first corner replace both. All four corners count,
    // so rotated content still gets its full bounds.
    contentMin = Vector2(std::numeric_limits<float>::max());
    contentMax = Vector2(std::numeric_limits<float>::lowest());
    for (const Vector3& corner : moving->GetWorldCorners()) {
        Vector2 local = view->ScreenToLocalPoint(Vector2(corner));
        contentMin = glm::min(contentMin, local);
        contentMax = glm::max(contentMax, local);
    }
    Rect area = view->rect();
    viewMin = area.min();
    viewMax = area.max();
    return true;
}

void ScrollRect::MoveContentBy(Vector2 viewDelta)
{
    RectTransform* view = View();
    RectTransform* moving = contentRect.get();
    if (view == nullptr || moving == nullptr || viewDelta == Vector2(0.0f)) {
        return;
    }
    // From the viewport's units to those of the content's parent, whatever scale lies between.
    Vector3 from = view->TransformPoint(Vector3(0.0f));
    // Two points are converted and subtracted, so the viewport's position cancels out and only
    // scale and rotation remain. If viewport and content parent are both scaled by 2, a shift of
    // 10 is 20 in the world and 10 again for the parent.
    Vector3 to = view->TransformPoint(Vector3(viewDelta, 0.0f));
    Vector2 delta(to - from);
    if (Transform* up = moving->parent()) {
        delta = Vector2(up->InverseTransformPoint(to) - up->InverseTransformPoint(from));
    }
    moving->anchoredPosition(moving->anchoredPosition() + delta);
}

void ScrollRect::Clamp()
{
    Vector2 contentMin, contentMax, viewMin, viewMax;
    if (!Bounds(contentMin, contentMax, viewMin, viewMax)) {
        return;
    }
    Vector2 shift(0.0f);
    if (verticalFlag) {
        // The height test has to come first: short content resting at the top has space below it,
        // and the next branch would pull it down. In a viewport from 0 to 100, content from 10 to
        // 70 shifts by 30 and ends at the top edge.
        if (contentMax.y - contentMin.y <= viewMax.y - viewMin.y || contentMax.y < viewMax.y) {
            shift.y = viewMax.y - contentMax.y; // short content, or a gap above it: back to the top
        } else if (contentMin.y > viewMin.y) {
            shift.y = viewMin.y - contentMin.y; // a gap below it
        }
    }
    if (horizontalFlag) {
        // The mirror of the vertical case: here the low edge, the left one, is where short content
        // rests.
        if (contentMax.x - contentMin.x <= viewMax.x - viewMin.x || contentMin.x > viewMin.x) {
            shift.x = viewMin.x - contentMin.x;
        } else if (contentMax.x < viewMax.x) {
            shift.x = viewMax.x - contentMax.x;
        }
    }
    MoveContentBy(shift);
}

float ScrollRect::verticalNormalizedPosition() const
{
    Vector2 contentMin, contentMax, viewMin, viewMax;
    if (!Bounds(contentMin, contentMax, viewMin, viewMax)) {
        return 1.0f;
    }
    float range = (contentMax.y - contentMin.y) - (viewMax.y - viewMin.y);
    // A viewport from 0 to 100 with content 300 high has a range of 200; a content bottom at -200
    // gives 1, at -50 gives 0.25 and at 0 gives 0.
    return range <= 0.0f ? 1.0f : (viewMin.y - contentMin.y) / range;
}

void ScrollRect::verticalNormalizedPosition(float value)
{
    Vector2 contentMin, contentMax, viewMin, viewMax;
    if (!Bounds(contentMin, contentMax, viewMin, viewMax)) {
        return;
    }
    float range = std::max(0.0f, (contentMax.y - contentMin.y) - (viewMax.y - viewMin.y));
    float wanted = viewMin.y - ClampMinThenMax(value, 0.0f, 1.0f) * range;
    MoveContentBy({0.0f, wanted - contentMin.y});
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData)
{
    RectTransform* view = View();
    RectTransform* moving = contentRect.get();
    if (view == nullptr || moving == nullptr || !isActiveAndEnabled()) {
        return;
    }
    dragging = true;
    // Taken from the press and not the current position, so movement made before the drag was
    // recognised counts too; the OnDrag call below applies it at once.
    pointerStart = view->ScreenToLocalPoint(eventData.pressPosition);
    contentStart = moving->anchoredPosition();
    OnDrag(eventData);
}

void ScrollRect::OnDrag(PointerEventData& eventData)
{
    RectTransform* view = View();
    RectTransform* moving = contentRect.get();
    // A drag that OnBeginDrag turned down never set the flag, so its later moves are ignored.
    if (!dragging || view == nullptr || moving == nullptr) {
        return;
    }
    Vector2 delta = view->ScreenToLocalPoint(eventData.position) - pointerStart;
    delta.x = horizontalFlag ? delta.x : 0.0f;
    delta.y = verticalFlag ? delta.y : 0.0f;
    // Each event goes back to the start and applies the whole movement, so clamped steps do not
    // add up to an offset. After pulling 50 past the end, the pointer must come back 50 before the
    // content moves.
    moving->anchoredPosition(contentStart);
    MoveContentBy(delta);
    Clamp();
}

void ScrollRect::OnEndDrag(PointerEventData& eventData)
{
    (void)eventData;
    dragging = false;
}

} // namespace engine
