// SPDX-License-Identifier: MIT
#pragma once

namespace Orvalis {

// How a session is reached: straight on the loopback address, or through the relay with a join code.
enum class MultiplayerMode { Local = 0, Online = 1 };

} // namespace Orvalis
