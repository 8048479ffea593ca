// SPDX-License-Identifier: MIT
#pragma once

#include "base/Result.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

// An IPv4 address and a UDP port, as a peer or the relay is reached.
struct NetEndpoint {
    std::string address = "127.0.0.1";
    std::uint16_t port = 0;

    // "host:port" with a dotted IPv4 address and a port from 1 to 65535.
    static Result<NetEndpoint> Parse(std::string_view text);
    std::string ToString() const;

    friend bool operator==(const NetEndpoint&, const NetEndpoint&) = default;
};

} // namespace engine
