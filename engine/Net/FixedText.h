// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Core/Utf8.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

// A UTF-8 text of at most Capacity bytes, so a replicated text has a bound every peer knows. A longer
// text is cut to fit at a character boundary, never inside a multi-byte character.
template <std::size_t Capacity> class FixedText {
public:
    static constexpr std::size_t capacity = Capacity;

    FixedText() = default;
    FixedText(std::string_view text) : stored(Utf8::Truncate(text, Capacity)) {}

    const std::string& str() const { return stored; }
    bool empty() const { return stored.empty(); }

    friend bool operator==(const FixedText&, const FixedText&) = default;

private:
    std::string stored;
};

} // namespace engine
