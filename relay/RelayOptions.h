// SPDX-License-Identifier: MIT
#pragma once

#include "base/Result.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace relay {

// The command line of pibo-relay. By default it serves on loopback only, port 7780.
struct RelayOptions {
    std::string address = "127.0.0.1";
    // 0 picks a free port, which the start-up line names.
    std::uint16_t port = 7780;
    std::size_t maxAllocations = 64;
    // Seconds a new allocation or a join waits for its transport to bind before it is dropped.
    int bindSeconds = 30;
    bool help = false;
    std::string helpText;

    // Fails with CLI11's message on a bad or unknown option; --help fills helpText and sets help.
    static engine::Result<RelayOptions> Parse(int argc, const char* const* argv);
};

} // namespace relay
