// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Core/Math.h"
#include "engine/Scene/Component.h"

namespace engine {

enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

// Sits beside a Canvas and decides its scale factor: a constant, or the screen size measured against a
// reference resolution. Every scaler, inactive ones included, is found with
// Object::FindObjectsOfType<CanvasScaler>(true); a change applies to its canvas at once.
class CanvasScaler : public Component {
public:
    ScaleMode uiScaleMode() const { return mode; }
    void uiScaleMode(ScaleMode value);
    // The factor in ConstantPixelSize mode.
    float scaleFactor() const { return constantFactor; }
    void scaleFactor(float value);
    Vector2 referenceResolution() const { return reference; }
    void referenceResolution(Vector2 value);
    // 0 scales by the width ratio alone, 1 by the height ratio alone, between them a blend.
    float matchWidthOrHeight() const { return match; }
    void matchWidthOrHeight(float value);

    // The factor for a screen of this many pixels.
    float ScaleFactorFor(Vector2 screen) const;

private:
    void ApplyToCanvas();

    ScaleMode mode = ScaleMode::ScaleWithScreenSize;
    float constantFactor = 1.0f;
    Vector2 reference{800.0f, 600.0f};
    float match = 0.0f;
};

} // namespace engine
