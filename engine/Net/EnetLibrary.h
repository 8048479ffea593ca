// SPDX-License-Identifier: MIT
#pragma once

namespace engine {

// ENet's process-wide start-up, done once by whichever user of ENet comes first and undone at exit.
class EnetLibrary {
public:
    // False (logged once) when ENet cannot start; nothing in ENet may be used then.
    static bool Ensure();
};

} // namespace engine
