// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Core/Math.h"
#include "engine/Scene/Component.h"
#include "engine/UI/Rect.h"

#include <optional>

namespace engine {

class Canvas;
class RectTransform;

// Base of what a canvas draws (Image, Text): a colour, and whether the event system's ray stops on it.
// The renderer draws it with colour.a times groupAlpha(), clipped to clipRect() when there is one.
class Graphic : public Component {
public:
    Color color() const { return colorValue; }
    void color(Color value) { colorValue = value; }
    bool raycastTarget() const { return raycastTargetFlag; }
    void raycastTarget(bool value) { raycastTargetFlag = value; }

    RectTransform* rectTransform() const;
    // The nearest enabled canvas on this object or above it; null outside any canvas.
    Canvas* canvas() const;
    // The product of the canvas groups over this object.
    float groupAlpha() const;
    // The screen rectangle that enclosing RectMasks leave visible; none when nothing clips.
    std::optional<Rect> clipRect() const;

    // Whether a ray at this screen point stops here: live, a ray target, inside its rectangle and its
    // clip, and no canvas group above lets rays through.
    bool IsRaycastHit(Vector2 screenPoint) const;

private:
    Color colorValue = Color::White();
    bool raycastTargetFlag = true;
};

} // namespace engine
