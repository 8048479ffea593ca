// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

namespace engine {

// The first byte of every NetworkLayer packet. Fields follow in NetWriter's encoding (see README.md).
enum class NetMessage : std::uint8_t {
    Welcome = 1, // server to a new client: u32 the client's id
    Spawn,       // server to clients: u32 object id, u32 owner, bool player, text template, then per
                 // behaviour a u8 variable count and each variable's value as a block
    Despawn,     // server to clients: u32 object id
    Variable,    // server to clients: u32 object id, u8 behaviour, u8 variable, block value
    ServerCall,  // client to server: u32 object id, u8 behaviour, u32 call id, block payload
};

} // namespace engine
