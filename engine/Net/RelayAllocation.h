// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Net/NetEndpoint.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

// What the relay hands out for one peer of a relayed session: where the relay is, the peer's private
// allocation id and key (which let only this peer bind the allocation), the peer's public connection
// data, and, for a joining peer, the public connection data of the host it joins.
struct RelayAllocation {
    static constexpr std::size_t idBytes = 16;
    static constexpr std::size_t keyBytes = 32;
    static constexpr std::size_t connectionDataBytes = 16;

    NetEndpoint relayServer;
    std::vector<std::uint8_t> allocationId;
    std::vector<std::uint8_t> key;
    std::vector<std::uint8_t> connectionData;
    // Empty for the host's own allocation.
    std::vector<std::uint8_t> hostConnectionData;
};

} // namespace engine
