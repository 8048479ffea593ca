// SPDX-License-Identifier: MIT
#include "engine/UI/SafeArea.h"

#include "engine/UI/RectTransform.h"

namespace engine {

// Converts the safe area from pixels to screen fractions and sets them as anchors, once at Start
// and later from resize callbacks when the area differs from the stored one.
void SafeArea::Apply()
{
    auto* rect = dynamic_cast<RectTransform*>(transform());
    float width = static_cast<float>(Screen::width());
    float height = static_cast<float>(Screen::height());
    if (rect == nullptr || width <= 0.0f || height <= 0.0f) {
        return;
    }
    ScreenRect safe = Screen::safeArea();
    // Stored first: setting the anchors resizes the rectangle, which calls back here.
    applied = safe;
    // On a screen 2000 high, a safe area from y 100 with height 1800 gives vertical anchors of
    // 0.05 and 0.95.
    rect->anchorMin({static_cast<float>(safe.x) / width, static_cast<float>(safe.y) / height});
    rect->anchorMax(
        {static_cast<float>(safe.x + safe.width) / width, static_cast<float>(safe.y + safe.height) / height});
}

void SafeArea::Start()
{
    Apply();
}

void SafeArea::OnRectTransformDimensionsChange()
{
    if (Screen::safeArea() != applied) {
        Apply();
    }
}

} // namespace engine
