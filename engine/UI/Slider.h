// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Scene/Handle.h"
#include "engine/UI/EventHandlers.h"
#include "engine/UI/Selectable.h"
#include "engine/UI/UIEvent.h"

namespace engine {

class RectTransform;

// A value between minValue and maxValue, set left to right by pressing or dragging along the slider.
// The fill rectangle spans from the left to the value and the handle stands at the value (both by their
// x anchors). With wholeNumbers the value is rounded to an integer, halves to even.
class Slider : public Selectable, public IPointerDownHandler, public IDragHandler {
public:
    float minValue() const { return min; }
    // Re-clamps the value, telling listeners when that changes it.
    void minValue(float value);
    float maxValue() const { return max; }
    void maxValue(float value);
    bool wholeNumbers() const { return whole; }
    void wholeNumbers(bool value);

    float value() const { return current; }
    // Clamped (below min gives min, then above max gives max) and rounded as set; listeners hear a change.
    void value(float newValue);
    void SetValueWithoutNotify(float newValue);
    // The value as a fraction of the range, 0 when the range is empty.
    float normalizedValue() const;
    void normalizedValue(float fraction);
    UIEvent<float>& onValueChanged() { return changed; }

    Handle<RectTransform> fillRect() const { return fill; }
    void fillRect(Handle<RectTransform> value);
    Handle<RectTransform> handleRect() const { return handle; }
    void handleRect(Handle<RectTransform> value);

    void OnPointerDown(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;

private:
    void Set(float newValue, bool notify);
    void SetFromPointer(Vector2 screenPoint);
    void ShowValue();

    float min = 0.0f;
    float max = 1.0f;
    bool whole = false;
    float current = 0.0f;
    UIEvent<float> changed;
    Handle<RectTransform> fill;
    Handle<RectTransform> handle;
};

} // namespace engine
