// SPDX-License-Identifier: MIT
#include "engine/UI/Slider.h"

#include "engine/Core/Numeric.h"
#include "engine/UI/PointerEventData.h"
#include "engine/UI/RectTransform.h"

namespace engine {

// Holds a number within a range and shows it as a fraction of a track. Changes to the value, the
// limits or the rounding all end in Set, which clamps, updates the visuals and then notifies.
// Pointer input becomes a fraction of the track's width and takes the same route through
// normalizedValue, so it notifies as well.
void Slider::minValue(float value)
{
    min = value;
    Set(current, true);
}

void Slider::maxValue(float value)
{
    max = value;
    Set(current, true);
}

void Slider::wholeNumbers(bool value)
{
    whole = value;
    Set(current, true);
}

void Slider::value(float newValue)
{
    Set(newValue, true);
}

void Slider::SetValueWithoutNotify(float newValue)
{
    Set(newValue, false);
}

float Slider::normalizedValue() const
{
    // An empty or reversed range gives 0, which also avoids dividing by zero.
    return max > min ? (current - min) / (max - min) : 0.0f;
}

void Slider::normalizedValue(float fraction)
{
    value(min + (max - min) * fraction);
}

void Slider::fillRect(Handle<RectTransform> value)
{
    fill = value;
    ShowValue();
}

void Slider::handleRect(Handle<RectTransform> value)
{
    handle = value;
    ShowValue();
}

void Slider::OnPointerDown(PointerEventData& eventData)
{
    SetFromPointer(eventData.position);
}

void Slider::OnDrag(PointerEventData& eventData)
{
    SetFromPointer(eventData.position);
}

void Slider::Set(float newValue, bool notify)
{
    float clamped = ClampMinThenMax(newValue, min, max);
    if (whole) {
        clamped = static_cast<float>(RoundHalfEven(clamped));
    }
    bool differs = clamped != current;
    current = clamped;
    // Runs even when the value is the same, because a new limit moves the fraction: 5 is halfway
    // to 10 but a quarter of the way to 20.
    ShowValue();
    // Comes last, so listeners find the new value stored and already shown.
    if (differs && notify) {
        changed.Invoke(current);
    }
}

void Slider::SetFromPointer(Vector2 screenPoint)
{
    // Only pointer input is held back here; code can still set the value.
    if (!IsInteractable()) {
        return;
    }
    // The track is the area the handle or the fill moves in; without either, the slider itself.
    RectTransform* track = rectTransform();
    if (RectTransform* moving = handle ? handle.get() : fill.get();
        moving != nullptr && moving->parentRect() != nullptr) {
        // The parent is measured because the moving part's own rectangle shifts with the value.
        track = moving->parentRect();
    }
    if (track == nullptr) {
        return;
    }
    Rect area = track->rect();
    if (area.width <= 0.0f) {
        return;
    }
    Vector2 local = track->ScreenToLocalPoint(screenPoint);
    // On a track 200 wide with a centred pivot, area.x is -100, so a local x of -50 gives 0.25. A
    // pointer dragged past either end stays at that limit.
    normalizedValue(ClampMinThenMax((local.x - area.x) / area.width, 0.0f, 1.0f));
}

void Slider::ShowValue()
{
    float fraction = normalizedValue();
    if (RectTransform* bar = fill.get()) {
        // Only the x anchors are driven; y keeps its authored value.
        bar->anchorMin({0.0f, bar->anchorMin().y});
        bar->anchorMax({fraction, bar->anchorMax().y});
    }
    if (RectTransform* knob = handle.get()) {
        // Both x anchors share one point, so the handle moves without stretching, while the fill
        // spans from 0 to the fraction.
        knob->anchorMin({fraction, knob->anchorMin().y});
        knob->anchorMax({fraction, knob->anchorMax().y});
    }
}

} // namespace engine
