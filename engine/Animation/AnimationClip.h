// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Core/Math.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {

// Which local value of a part a track drives. Rotations are Euler angles in degrees, applied in the
// engine's usual order, so keys can be read as an editor would show them.
enum class AnimatedProperty { Position, Rotation, Scale };

// How a track moves between two keys: smoothly, or holding each key until the next.
enum class KeyInterpolation { Linear, Step };

struct Keyframe {
    float time = 0.0f; // seconds from the clip's start
    Vector3 value{0.0f};
};

struct RotationKeyframe {
    float time = 0.0f;
    Quaternion value{1.0f, 0.0f, 0.0f, 0.0f};
};

// A named callback at a point of the clip, as a share of its length (0 = start, 1 = end).
struct AnimationEvent {
    float normalizedTime = 0.0f;
    std::string name;
};

// A procedural pose of a model over time: each track moves one named part of the model (a transform
// under the animated object) by keys or by a function of time. Clips are shared, immutable data once
// built; an Animator samples them.
class AnimationClip {
public:
    struct Track {
        std::string part;
        AnimatedProperty property = AnimatedProperty::Position;
        std::vector<Keyframe> keys;              // sorted by time
        std::function<Vector3(float)> function;  // used instead of keys when set; takes seconds
        std::vector<RotationKeyframe> rotations; // a Rotation track's keys as quaternions, when set
        KeyInterpolation interpolation = KeyInterpolation::Linear;
    };

    AnimationClip(std::string name, float length, bool loop);

    // Keys may come in any order; they are kept sorted by time.
    AnimationClip& AddKeys(std::string part, AnimatedProperty property, std::vector<Keyframe> keys,
                           KeyInterpolation interpolation = KeyInterpolation::Linear);
    // A rotation track keyed by quaternions (what model files hold), blended the short way round.
    AnimationClip& AddRotationKeys(std::string part, std::vector<RotationKeyframe> keys,
                                   KeyInterpolation interpolation = KeyInterpolation::Linear);
    AnimationClip& AddFunction(std::string part, AnimatedProperty property,
                               std::function<Vector3(float)> function);
    AnimationClip& AddEvent(float normalizedTime, std::string eventName);

    const std::string& name() const { return clipName; }
    float length() const { return clipLength; }
    bool loop() const { return looping; }
    const std::vector<Track>& tracks() const { return clipTracks; }
    const std::vector<AnimationEvent>& events() const { return clipEvents; }

    // The track's value `seconds` into the clip. Keys hold their first and last values outside their
    // range; a track with neither keys nor function gives zero.
    static Vector3 Sample(const Track& track, float seconds);
    // A Rotation track's value as a quaternion, whichever way it is keyed.
    static Quaternion SampleRotation(const Track& track, float seconds);

private:
    std::string clipName;
    float clipLength;
    bool looping;
    std::vector<Track> clipTracks;
    std::vector<AnimationEvent> clipEvents;
};

} // namespace engine
