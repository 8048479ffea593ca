// SPDX-License-Identifier: MIT
#pragma once

#include "server/GuessBackoff.h"
#include "server/RateLimit.h"

namespace backend {

// The limits on what one client address or one account may ask of the server, sized so a player never
// meets them: a player asks for a code or two when one is needed and makes one guest per device.
struct AbuseLimits {
    // Password resets by code: misses slowed per address and over all addresses.
    GuessBackoff resetGuesses;
    // Mailed codes: each keeps a guessable code live for the code lifetime.
    RateLimit codesPerAddress{30, std::chrono::hours(1)};
    RateLimit codesPerAccount{10, std::chrono::hours(1)};
    // New guest accounts; signing an existing guest in again is not counted.
    RateLimit guestsPerAddress{20, std::chrono::hours(1)};
};

} // namespace backend
