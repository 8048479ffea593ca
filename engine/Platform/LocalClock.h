// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Platform/DateTime.h"

#include <functional>

namespace engine {

// The device's local date and time. Tests replace the source to pin "now".
class LocalClock {
public:
    using Source = std::function<DateTime()>;

    static DateTime Now();
    // An empty source restores the system clock. Returns the previous source.
    static Source SetSource(Source source);
};

} // namespace engine
