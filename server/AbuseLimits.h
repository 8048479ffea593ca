// SPDX-License-Identifier: MIT
#pragma once

#include "server/GuessBackoff.h"
#include "server/RateLimit.h"

namespace backend {

// The limits on what one client address or one account may ask of the server, sized so a player never
// meets them: a player asks for a code or two when one is needed and makes one guest per device. Counted
// in the database, so they hold across every server that shares it.
struct AbuseLimits {
    // Password resets by code: misses slowed per address and over all addresses.
    GuessBackoff resetGuesses;
    // Mailed codes: each keeps a guessable code live for the code lifetime.
    RateLimit codesPerAddress{"codes per address", 30, std::chrono::hours(1)};
    RateLimit codesPerAccount{"codes per account", 10, std::chrono::hours(1)};
    // New guest accounts; signing an existing guest in again is not counted.
    RateLimit guestsPerAddress{"guests per address", 20, std::chrono::hours(1)};
};

} // namespace backend
