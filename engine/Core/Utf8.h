// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <string_view>

namespace engine {

// Byte-level helpers for UTF-8 texts that arrive from elsewhere (a peer, a file).
class Utf8 {
public:
    // The longest prefix of at most maxBytes bytes that does not end inside a multi-byte character: a
    // cut that would fall inside a character moves back to its start, and a text that already ends with
    // an unfinished character (a peer's bytes may) loses it.
    static std::string_view Truncate(std::string_view text, std::size_t maxBytes);
};

} // namespace engine
