// SPDX-License-Identifier: MIT
#include "engine/Audio/AudioMixer.h"

#include "base/Log.h"
#include "engine/Audio/AudioDevice.h"

#include <algorithm>
#include <cmath>

namespace engine {

// Turns decibel parameters into linear gains and multiplies them along a group's chain of parents.
// Groups refer to parents and parameters by name, and AddGroup makes sure both exist, which
// GroupGain relies on. SetFloat stores a value and calls AudioDevice::Refresh, which comes back
// through GroupGain for the channels routed here.
float AudioMixer::DecibelsToLinear(float decibels)
{
    if (std::isnan(decibels) || decibels <= SilentDecibels) {
        return 0.0f;
    }
    return std::min(1.0f, std::pow(10.0f, decibels / 20.0f));
}

void AudioMixer::ExposeParameter(std::string name, float initialDecibels)
{
    parameters.try_emplace(std::move(name), initialDecibels);
}

Status AudioMixer::AddGroup(std::string name, std::string parameter, std::string parent)
{
    if (name.empty() || groups.contains(name)) {
        Log::Error("AudioMixer: group \"{}\" is empty or exists already", name);
        return Status::Fail("group name empty or taken: " + name);
    }
    if (!parent.empty() && !groups.contains(parent)) {
        Log::Error("AudioMixer: group \"{}\" names an unknown parent \"{}\"", name, parent);
        return Status::Fail("unknown parent group: " + parent);
    }
    if (!parameter.empty()) {
        ExposeParameter(parameter);
    }
    groups.emplace(std::move(name), Group{std::move(parameter), std::move(parent)});
    return Status::Ok();
}

bool AudioMixer::SetFloat(std::string_view parameter, float decibels)
{
    auto found = parameters.find(parameter);
    if (found == parameters.end() || std::isnan(decibels)) {
        return false;
    }
    // Stored before Refresh, which reads it back. The value is not capped: after setting 6 dB
    // GetFloat returns 6, while the gain stays at 1.
    found->second = decibels;
    AudioDevice::Refresh(this);
    return true;
}

std::optional<float> AudioMixer::GetFloat(std::string_view parameter) const
{
    auto found = parameters.find(parameter);
    if (found == parameters.end()) {
        return std::nullopt;
    }
    return found->second;
}

bool AudioMixer::HasGroup(std::string_view group) const
{
    return groups.find(group) != groups.end();
}

// A group at -6 dB under a parent at -20 dB yields about 0.501 × 0.1 = 0.05.
float AudioMixer::GroupGain(std::string_view group) const
{
    float gain = 1.0f;
    // Parents are added before their children, so the chain is finite; the bound is belt and braces.
    for (std::size_t depth = 0; !group.empty() && depth <= groups.size(); ++depth) {
        auto found = groups.find(group);
        if (found == groups.end()) {
            break;
        }
        if (!found->second.parameter.empty()) {
            // The lookup needs no check: AddGroup exposed the parameter, and parameters are not
            // removed.
            gain *= DecibelsToLinear(parameters.find(found->second.parameter)->second);
        }
        // The view now points into a string held by the map, which stays valid because the walk
        // changes nothing.
        group = found->second.parent;
    }
    return gain;
}

} // namespace engine
