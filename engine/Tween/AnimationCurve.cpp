// SPDX-License-Identifier: MIT
#include "engine/Tween/AnimationCurve.h"

#include <algorithm>
#include <cmath>

namespace engine {

// Sorts the keys once so that Evaluate can find the span around a time by binary search. The sort
// is stable, so keys with equal times keep their given order and form a jump.
AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : keyframes(std::move(keys))
{
    std::stable_sort(keyframes.begin(), keyframes.end(),
                     [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

float AnimationCurve::Evaluate(float time) const
{
    if (keyframes.empty()) {
        return 0.0f;
    }
    if (time <= keyframes.front().time) {
        return keyframes.front().value;
    }
    if (time >= keyframes.back().time) {
        return keyframes.back().value;
    }
    // Finds the first key later than `time`; the end checks above ensure it has a left neighbour.
    auto right = std::upper_bound(keyframes.begin(), keyframes.end(), time,
                                  [](float t, const Keyframe& key) { return t < key.time; });
    const Keyframe& k1 = *right;
    const Keyframe& k0 = *(right - 1);
    float span = k1.time - k0.time;
    if (!(span > 0.0f) || std::isinf(k0.outTangent) || std::isinf(k1.inTangent)) {
        return k0.value;
    }
    float s = (time - k0.time) / span;
    float s2 = s * s;
    float s3 = s2 * s;
    float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
    float h10 = s3 - 2.0f * s2 + s;
    float h01 = -2.0f * s3 + 3.0f * s2;
    float h11 = s3 - s2;
    // Tangents are slopes per time unit, so `span` scales them to s. Keys (0, 0) and (2, 10) with
    // flat tangents give 5 at time 1.
    return h00 * k0.value + h10 * span * k0.outTangent + h01 * k1.value + h11 * span * k1.inTangent;
}

} // namespace engine
