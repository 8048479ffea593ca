// SPDX-License-Identifier: MIT
#include "engine/Tween/Easing.h"

#include <cmath>
#include <numbers>

namespace engine {
namespace {

// Turns linear progress into eased progress, either by a formula chosen by name or by an authored
// curve, which takes precedence when present.
constexpr float pi = std::numbers::pi_v<float>;
constexpr float backOvershoot = 1.70158f;

// Four parabolas that meet at 1, with lows at 0.75, 0.9375 and 0.984375. For t = 0.5 the second
// applies: 7.5625 * 0.04545² + 0.75 is about 0.766.
float OutBounce(float t)
{
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1.0f / d) {
        return n * t * t;
    }
    if (t < 2.0f / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

} // namespace

float Easing::Evaluate(Ease ease, float t)
{
    // Written as a negation so that NaN also gives 0.
    if (!(t > 0.0f)) {
        return 0.0f;
    }
    if (t >= 1.0f) {
        return 1.0f;
    }
    switch (ease) {
    case Ease::Linear:
        return t;
    case Ease::InSine:
        return 1.0f - std::cos(t * pi / 2.0f);
    case Ease::OutSine:
        return std::sin(t * pi / 2.0f);
    case Ease::InOutSine:
        return -(std::cos(pi * t) - 1.0f) / 2.0f;
    case Ease::InQuad:
        return t * t;
    case Ease::OutQuad:
        return 1.0f - (1.0f - t) * (1.0f - t);
    case Ease::InOutQuad:
        // Both halves give 0.5 at t = 0.5, so they join without a jump.
        return t < 0.5f ? 2.0f * t * t : 1.0f - std::pow(-2.0f * t + 2.0f, 2.0f) / 2.0f;
    case Ease::InCubic:
        return t * t * t;
    case Ease::OutCubic:
        return 1.0f - std::pow(1.0f - t, 3.0f);
    case Ease::InOutCubic:
        return t < 0.5f ? 4.0f * t * t * t : 1.0f - std::pow(-2.0f * t + 2.0f, 3.0f) / 2.0f;
    case Ease::InBack:
        // Dips below 0 first: t = 0.5 gives about -0.088.
        return (backOvershoot + 1.0f) * t * t * t - backOvershoot * t * t;
    case Ease::OutBack: {
        float u = t - 1.0f;
        return 1.0f + (backOvershoot + 1.0f) * u * u * u + backOvershoot * u * u;
    }
    case Ease::OutBounce:
        return OutBounce(t);
    case Ease::OutElastic:
        // A decaying sine around 1; t = 0.15 gives about 1.35.
        return std::pow(2.0f, -10.0f * t) * std::sin((10.0f * t - 0.75f) * (2.0f * pi / 3.0f)) + 1.0f;
    }
    return t;
}

float Easing::Evaluate(float t) const
{
    if (curve) {
        return curve->Evaluate(t);
    }
    return Evaluate(ease, t);
}

} // namespace engine
