// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

namespace engine {

// A snapshot of the state an Animator is playing.
struct AnimatorStateInfo {
    std::string name;
    float normalizedTime = 0.0f; // past 1 once the clip has looped or ended
    float length = 0.0f;         // of the state's clip, seconds

    bool IsName(std::string_view stateName) const { return !name.empty() && name == stateName; }
};

} // namespace engine
