// SPDX-License-Identifier: MIT
#include "engine/Animation/AnimationClip.h"

#include <algorithm>

namespace engine {
namespace {

// The keys around `seconds` and how far between them, as a share; keys hold their first and last
// values outside their range. Keys must not be empty.
template <typename Key>
std::pair<const Key*, const Key*> Around(const std::vector<Key>& keys, float seconds,
                                         KeyInterpolation interpolation, float& share)
{
    // Stays zero on every return but the last, so a caller that blends from the first key towards
    // the second then gets the first key's value exactly.
    share = 0.0f;
    if (seconds <= keys.front().time) {
        return {&keys.front(), &keys.front()};
    }
    if (seconds >= keys.back().time) {
        return {&keys.back(), &keys.back()};
    }
    // The checks above leave seconds strictly between the first and last times, so this finds
    // neither begin nor end and both neighbours exist. With keys at 0, 1, 1 and 2 and seconds at
    // 1, next is the key at 2 and previous the later of the two at 1.
    auto next = std::upper_bound(keys.begin(), keys.end(), seconds,
                                 [](float t, const Key& key) { return t < key.time; });
    auto previous = next - 1;
    if (interpolation == KeyInterpolation::Step) {
        return {&*previous, &*previous};
    }
    float span = next->time - previous->time;
    // Keys at 1 and 3 with seconds at 1.5 give a share of 0.25.
    share = span > 0.0f ? (seconds - previous->time) / span : 1.0f;
    return {&*previous, &*next};
}

} // namespace

// A negative length becomes zero; the state machine fires no events for such a clip.
AnimationClip::AnimationClip(std::string name, float length, bool loop)
    : clipName(std::move(name)), clipLength(std::max(0.0f, length)), looping(loop)
{
}

AnimationClip& AnimationClip::AddKeys(std::string part, AnimatedProperty property, std::vector<Keyframe> keys,
                                      KeyInterpolation interpolation)
{
    // Around's binary search needs this order. The sort is stable, so keys with equal times stay
    // in the order given.
    std::stable_sort(keys.begin(), keys.end(),
                     [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
    clipTracks.push_back(Track{std::move(part), property, std::move(keys), {}, {}, interpolation});
    return *this;
}

AnimationClip& AnimationClip::AddRotationKeys(std::string part, std::vector<RotationKeyframe> keys,
                                              KeyInterpolation interpolation)
{
    std::stable_sort(keys.begin(), keys.end(),
                     [](const RotationKeyframe& a, const RotationKeyframe& b) { return a.time < b.time; });
    // An empty key list leaves rotations empty, and SampleRotation then falls back to Sample,
    // which gives zero angles.
    clipTracks.push_back(
        Track{std::move(part), AnimatedProperty::Rotation, {}, {}, std::move(keys), interpolation});
    return *this;
}

AnimationClip& AnimationClip::AddFunction(std::string part, AnimatedProperty property,
                                          std::function<Vector3(float)> function)
{
    clipTracks.push_back(
        Track{std::move(part), property, {}, std::move(function), {}, KeyInterpolation::Linear});
    return *this;
}

AnimationClip& AnimationClip::AddEvent(float normalizedTime, std::string eventName)
{
    clipEvents.push_back(AnimationEvent{std::clamp(normalizedTime, 0.0f, 1.0f), std::move(eventName)});
    return *this;
}

Vector3 AnimationClip::Sample(const Track& track, float seconds)
{
    // The function gets the time as it is, with no clamping to the clip's length.
    if (track.function) {
        return track.function(seconds);
    }
    if (track.keys.empty()) {
        return Vector3(0.0f);
    }
    float share = 0.0f;
    auto [from, to] = Around(track.keys, seconds, track.interpolation, share);
    return from->value + (to->value - from->value) * share;
}

Quaternion AnimationClip::SampleRotation(const Track& track, float seconds)
{
    // Euler keys are blended angle by angle, so halfway from 350 to 10 degrees is 180, not 0.
    if (track.rotations.empty()) {
        return QuaternionFromEuler(Sample(track, seconds));
    }
    float share = 0.0f;
    auto [from, to] = Around(track.rotations, seconds, track.interpolation, share);
    Quaternion target = to->value;
    // A quaternion and its negation are the same rotation, so the flip changes the path of the
    // blend but not the pose it ends in.
    if (glm::dot(from->value, target) < 0.0f) {
        target = -target; // the short way round
    }
    return glm::normalize(glm::slerp(from->value, target, share));
}

} // namespace engine
