// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Core/Math.h"
#include "engine/Tween/TweenHandle.h"

namespace engine {

class CanvasGroup;
class Graphic;
class Image;
class RectTransform;

// Tween shorthands for the UI's own properties: each is a Tweens::To over the property it names, played by
// Tweens like any other tween.
class UITweens {
public:
    static TweenHandle MoveAnchored(RectTransform* rect, Vector2 to, float duration);
    static TweenHandle Fade(CanvasGroup* group, float alpha, float duration);
    // The alpha of the graphic's colour; the other channels are left to whoever else changes them.
    static TweenHandle Fade(Graphic* graphic, float alpha, float duration);
    static TweenHandle Fill(Image* image, float amount, float duration);
    static TweenHandle Tint(Graphic* graphic, Color to, float duration);
};

} // namespace engine
