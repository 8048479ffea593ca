// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Tween/AnimationCurve.h"

#include <optional>

namespace engine {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InBack,
    OutBack,
    OutBounce,
    OutElastic,
};

// Maps a tween's linear progress to its eased progress, by a named curve or by an authored
// AnimationCurve. A value type: each tween holds its own copy.
class Easing {
public:
    // Tweens that name no easing get this one.
    static constexpr Ease defaultEase = Ease::OutQuad;

    Easing() = default;
    Easing(Ease named) : ease(named) {}
    Easing(AnimationCurve authored) : curve(std::move(authored)) {}

    // t outside [0, 1] is clamped, and the ends are exact (0 gives 0, 1 gives 1) so a tween lands on
    // its end value bit for bit. Back and elastic curves overshoot between the ends.
    static float Evaluate(Ease ease, float t);

    // A curve is read at t itself: its time axis is the tween's progress from 0 to 1. Its ends are
    // whatever its keys say.
    float Evaluate(float t) const;

private:
    Ease ease = defaultEase;
    std::optional<AnimationCurve> curve;
};

} // namespace engine
