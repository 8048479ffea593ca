// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

namespace engine {

// The first byte of every packet between a peer and pibo-relay (see the relay's README for each
// message's fields). Requests and replies travel on short-lived connections; binds and data on the
// transport's own connection.
enum class RelayMessage : std::uint8_t {
    AllocateRequest = 1, // u16 max connections
    AllocateReply,       // id, key, connection data (fixed widths)
    JoinCodeRequest,     // id, key
    JoinCodeReply,       // text code
    JoinRequest,         // text code
    JoinReply,           // id, key, connection data, host connection data
    BindHost,            // id, key
    BindClient,          // id, key, host connection data
    Bound,               // u32 the peer's connection id (0 for the host)
    Refused,             // text reason; the relay closes the connection after it
    ClientJoined,        // u32 connection id (to the host)
    ClientLeft,          // u32 connection id (to the host)
    ToHost,              // payload (client to relay)
    FromClient,          // u32 connection id, payload (relay to host)
    ToClient,            // u32 connection id, payload (host to relay)
    FromHost,            // payload (relay to client)
};

} // namespace engine
