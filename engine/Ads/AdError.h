// SPDX-License-Identifier: MIT
#pragma once

#include <string>

namespace engine {

// Why the mediation stand-in could not load or show an advert.
struct AdError {
    static constexpr int notInitialized = 508;
    static constexpr int noFill = 509;
    static constexpr int notReady = 1036;
    static constexpr int showFailed = 1037;

    int code = 0;
    std::string description;
};

} // namespace engine
