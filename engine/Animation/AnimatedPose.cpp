// SPDX-License-Identifier: MIT
#include "engine/Animation/AnimatedPose.h"

#include "engine/Animation/AnimationClip.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Transform.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace engine {
namespace {

unsigned Bit(AnimatedProperty property) { return 1u << static_cast<unsigned>(property); }

// A part is named by a slash path from the model ("Body/Head") or, more loosely, by its own name
// anywhere under the model (the first one depth first).
Transform* FindPart(Transform* root, const std::string& name)
{
    if (name.find('/') != std::string::npos) {
        return root->Find(name);
    }
    std::function<Transform*(Transform*)> search = [&](Transform* node) -> Transform* {
        for (Transform* child : node->children()) {
            if (child->gameObject() != nullptr && child->gameObject()->name() == name) {
                return child;
            }
            if (Transform* found = search(child)) {
                return found;
            }
        }
        return nullptr;
    };
    return search(root);
}

} // namespace

AnimatedPose::Rest* AnimatedPose::Find(Transform* root, const std::string& name)
{
    auto found = parts.find(name);
    if (found != parts.end() && found->second.part) {
        return &found->second;
    }
    Transform* part = FindPart(root, name);
    if (part == nullptr) {
        return nullptr;
    }
    Rest rest{part, part->localPosition(), part->localRotation(), part->localScale(), 0};
    return &(parts[name] = rest);
}

void AnimatedPose::Restore(Rest& rest, unsigned properties)
{
    Transform* part = rest.part.get();
    if (part == nullptr) {
        return;
    }
    if (properties & rest.moved & Bit(AnimatedProperty::Position)) {
        part->localPosition(rest.position);
    }
    if (properties & rest.moved & Bit(AnimatedProperty::Rotation)) {
        part->localRotation(rest.rotation);
    }
    if (properties & rest.moved & Bit(AnimatedProperty::Scale)) {
        part->localScale(rest.scale);
    }
    rest.moved &= ~properties;
}

void AnimatedPose::Apply(Transform* root, const AnimationClip* clip, float seconds)
{
    if (clip != lastClip) {
        for (auto& [name, rest] : parts) {
            unsigned kept = 0;
            if (clip != nullptr) {
                for (const AnimationClip::Track& track : clip->tracks()) {
                    if (track.part == name) {
                        kept |= Bit(track.property);
                    }
                }
            }
            Restore(rest, ~kept);
        }
        lastClip = clip;
    }
    if (clip == nullptr) {
        return;
    }
    float length = clip->length();
    float at = length <= 0.0f ? 0.0f : clip->loop() ? std::fmod(seconds, length) : std::min(seconds, length);
    for (const AnimationClip::Track& track : clip->tracks()) {
        Rest* rest = Find(root, track.part);
        if (rest == nullptr) {
            continue;
        }
        Transform* part = rest->part.get();
        Vector3 value = AnimationClip::Sample(track, at);
        switch (track.property) {
        case AnimatedProperty::Position: part->localPosition(value); break;
        case AnimatedProperty::Rotation: part->localRotation(QuaternionFromEuler(value)); break;
        case AnimatedProperty::Scale: part->localScale(value); break;
        }
        rest->moved |= Bit(track.property);
    }
}

void AnimatedPose::RestoreAll()
{
    for (auto& [name, rest] : parts) {
        Restore(rest, ~0u);
    }
    parts.clear();
    lastClip = nullptr;
}

} // namespace engine
