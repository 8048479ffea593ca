// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <string_view>

namespace backend {

// UTF-8 checks for request fields: every text the server stores must be valid UTF-8 so that it can
// travel back inside a JSON reply unchanged, and field limits count characters, as the game's inputs do.
class Utf8 {
public:
    // Rejects overlong forms, surrogates and code points past U+10FFFF.
    static bool IsValid(std::string_view text);
    // The number of code points of a valid text.
    static std::size_t Length(std::string_view text);
};

} // namespace backend
