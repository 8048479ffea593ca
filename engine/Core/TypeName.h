// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

namespace engine {

namespace detail {
template <typename T> constexpr std::string_view RawTypeName()
{
    // GCC and Clang spell the template argument inside the function signature: "... [with T = ns::X]"
    // or "... [T = ns::X]".
    std::string_view function = __PRETTY_FUNCTION__;
    std::string_view::size_type start = function.find("T = ");
    if (start == std::string_view::npos) {
        return function;
    }
    start += 4;
    std::string_view::size_type end = function.find_first_of(";]", start);
    return function.substr(start, end - start);
}

std::string DottedTypeName(std::string_view raw);
} // namespace detail

// The full name of a type with its namespaces joined by '.', as the game names service objects:
// TypeName<Orvalis::AudioManager>() is "Orvalis.AudioManager", a type in no namespace is just its name.
template <typename T> std::string TypeName()
{
    return detail::DottedTypeName(detail::RawTypeName<T>());
}

} // namespace engine
