// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

namespace relay {

// The short text players type to join a session: six characters from an alphabet without look-alikes
// (no 0/O, 1/I/L), drawn from the system's secure random source.
class JoinCode {
public:
    static constexpr std::size_t length = 6;

    static std::string Make();
    // The code as the relay keeps it: upper-cased, so a code typed in lower case still joins.
    static std::string Normalize(std::string_view typed);
};

} // namespace relay
