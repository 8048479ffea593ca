// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <vector>

namespace engine {

// The graphics quality levels, lowest first, and the one in force. The renderer reads current().
class QualitySettings {
public:
    static const std::vector<std::string>& names();
    static int count() { return static_cast<int>(names().size()); }
    // Starts at the highest level.
    static int current();
    // Selects a level; an index outside 0..count()-1 changes nothing and returns false.
    static bool Set(int level);
};

} // namespace engine
