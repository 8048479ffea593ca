// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

namespace engine {

// A peer of a session as the server numbers it: the server's own peer (a host) is 0, its clients count
// up from 1 in the order they connected.
using ClientId = std::uint32_t;
constexpr ClientId serverClientId = 0;

// A spawned object's number, the same on every peer; 0 is none.
using NetworkObjectId = std::uint32_t;

} // namespace engine
