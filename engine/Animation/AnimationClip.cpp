// SPDX-License-Identifier: MIT
#include "engine/Animation/AnimationClip.h"

#include <algorithm>

namespace engine {

AnimationClip::AnimationClip(std::string name, float length, bool loop)
    : clipName(std::move(name)), clipLength(std::max(0.0f, length)), looping(loop)
{
}

AnimationClip& AnimationClip::AddKeys(std::string part, AnimatedProperty property, std::vector<Keyframe> keys)
{
    std::stable_sort(keys.begin(), keys.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
    clipTracks.push_back(Track{std::move(part), property, std::move(keys), {}});
    return *this;
}

AnimationClip& AnimationClip::AddFunction(std::string part, AnimatedProperty property,
                                          std::function<Vector3(float)> function)
{
    clipTracks.push_back(Track{std::move(part), property, {}, std::move(function)});
    return *this;
}

AnimationClip& AnimationClip::AddEvent(float normalizedTime, std::string eventName)
{
    clipEvents.push_back(AnimationEvent{std::clamp(normalizedTime, 0.0f, 1.0f), std::move(eventName)});
    return *this;
}

Vector3 AnimationClip::Sample(const Track& track, float seconds)
{
    if (track.function) {
        return track.function(seconds);
    }
    if (track.keys.empty()) {
        return Vector3(0.0f);
    }
    if (seconds <= track.keys.front().time) {
        return track.keys.front().value;
    }
    if (seconds >= track.keys.back().time) {
        return track.keys.back().value;
    }
    auto next = std::upper_bound(track.keys.begin(), track.keys.end(), seconds,
                                 [](float t, const Keyframe& key) { return t < key.time; });
    auto previous = next - 1;
    float span = next->time - previous->time;
    float t = span > 0.0f ? (seconds - previous->time) / span : 1.0f;
    return previous->value + (next->value - previous->value) * t;
}

} // namespace engine
