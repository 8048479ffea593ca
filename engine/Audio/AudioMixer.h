// SPDX-License-Identifier: MIT
#pragma once

#include "base/Result.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Named decibel parameters and the groups they drive. A source plays through one group; its gain is
// the product of its group's and every parent group's linear gain. Shared (as an asset is) by the
// sources routed through it; changing a parameter re-applies the gain of what is playing at once.
class AudioMixer {
public:
    static constexpr float SilentDecibels = -80.0f;

    // 10^(dB/20), with -80 dB and below silent and nothing louder than 0 dB (the device's maximum).
    static float DecibelsToLinear(float decibels);

    // Adds a parameter at initial decibels; a name already there keeps its value.
    void ExposeParameter(std::string name, float initialDecibels = 0.0f);
    // Adds a group whose gain is the parameter's (exposed here when new; empty: fixed unity gain),
    // under parent (empty: none). Fails on a repeated name or an unknown parent.
    Status AddGroup(std::string name, std::string parameter, std::string parent = {});

    // False, and nothing changes, for an unknown parameter or a value that is not a number.
    bool SetFloat(std::string_view parameter, float decibels);
    std::optional<float> GetFloat(std::string_view parameter) const;

    bool HasGroup(std::string_view group) const;
    // Linear gain of group with its parents; 1 for an unknown or empty group name.
    float GroupGain(std::string_view group) const;

private:
    struct Group {
        std::string parameter;
        std::string parent;
    };

    std::map<std::string, float, std::less<>> parameters;
    std::map<std::string, Group, std::less<>> groups;
};

} // namespace engine
