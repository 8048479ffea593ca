// SPDX-License-Identifier: MIT
#pragma once

namespace Orvalis {

// Registers the template "Player" that the networking layer spawns for each peer: an object named
// "Player" with a NetworkObject and a Player. Registering again replaces it with the same factory.
void RegisterPlayerTemplate();

} // namespace Orvalis
