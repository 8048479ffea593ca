// SPDX-License-Identifier: MIT
#pragma once

#include "base/Result.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Orvalis {

// What the start-up services rely on about their order, by service object name. The order itself is
// scene data (the house scene's list); this is the one place that says which orders are sound.
class StartupOrder {
public:
    struct Rule {
        std::string_view before;
        std::string_view after; // "*": every other service in the list
        std::string_view reason;
    };

    static std::span<const Rule> rules();

    // Checks names, in start-up order, against every rule whose services are both in the list; fails
    // with the first broken rule. A service that appears twice is refused too.
    static engine::Status Check(const std::vector<std::string>& names);
};

} // namespace Orvalis
