// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

namespace engine {

// Style flags of a text; combine with |. UpperCase changes what is shown, never the stored content.
enum class FontStyle : std::uint8_t {
    Normal = 0,
    Bold = 1,
    Italic = 2,
    Underline = 4,
    UpperCase = 8,
};

constexpr FontStyle operator|(FontStyle a, FontStyle b)
{
    return static_cast<FontStyle>(static_cast<std::uint8_t>(a) | static_cast<std::uint8_t>(b));
}
constexpr FontStyle operator&(FontStyle a, FontStyle b)
{
    return static_cast<FontStyle>(static_cast<std::uint8_t>(a) & static_cast<std::uint8_t>(b));
}
constexpr bool HasStyle(FontStyle styles, FontStyle flag)
{
    return (styles & flag) != FontStyle::Normal;
}

} // namespace engine
