// SPDX-License-Identifier: MIT
#pragma once

#include <vector>

namespace engine {

// One key of an authored curve. Tangents are slopes (value per unit of time); an infinite tangent
// on either side of a span holds the left key's value over the whole span (a step).
struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;
    float outTangent = 0.0f;
};

// A curve authored as keys with tangents and read by cubic Hermite interpolation between keys.
// Before the first key and after the last it holds the end values.
class AnimationCurve {
public:
    AnimationCurve() = default;
    // Keys may come in any order; they are kept sorted by time.
    explicit AnimationCurve(std::vector<Keyframe> keys);

    // An empty curve reads 0 everywhere.
    float Evaluate(float time) const;
    const std::vector<Keyframe>& keys() const { return keyframes; }

private:
    std::vector<Keyframe> keyframes;
};

} // namespace engine
