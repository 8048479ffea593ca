// SPDX-License-Identifier: MIT
#include "engine/UI/CanvasScaler.h"

#include "engine/Core/Numeric.h"
#include "engine/Scene/GameObject.h"
#include "engine/UI/Canvas.h"

#include <cmath>

namespace engine {

void CanvasScaler::uiScaleMode(ScaleMode value)
{
    mode = value;
    ApplyToCanvas();
}

void CanvasScaler::scaleFactor(float value)
{
    constantFactor = value;
    ApplyToCanvas();
}

void CanvasScaler::referenceResolution(Vector2 value)
{
    reference = value;
    ApplyToCanvas();
}

void CanvasScaler::matchWidthOrHeight(float value)
{
    match = ClampMinThenMax(value, 0.0f, 1.0f);
    ApplyToCanvas();
}

float CanvasScaler::ScaleFactorFor(Vector2 screen) const
{
    if (mode == ScaleMode::ConstantPixelSize) {
        return constantFactor > 0.0f ? constantFactor : 1.0f;
    }
    if (reference.x <= 0.0f || reference.y <= 0.0f || screen.x <= 0.0f || screen.y <= 0.0f) {
        return 1.0f;
    }
    // Blending the ratios in log space keeps the factor symmetric: a screen twice the reference width
    // and half its height gives 1 at match 0.5, where a linear blend would give 1.25.
    float logWidth = std::log2(screen.x / reference.x);
    float logHeight = std::log2(screen.y / reference.y);
    return std::exp2(logWidth + (logHeight - logWidth) * match);
}

void CanvasScaler::ApplyToCanvas()
{
    if (auto* canvas = gameObject()->GetComponent<Canvas>()) {
        canvas->ApplyScreen();
    }
}

} // namespace engine
