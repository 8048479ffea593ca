// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string_view>
#include <type_traits>

namespace engine {

// Enumerations travel by member name. An enum opts in with one function beside it, found by
// argument-dependent lookup:
//     constexpr auto EnumMembers(UserType) { return std::array{EnumMember{UserType::Guest, "Guest"}, ...}; }
template <typename E> struct EnumMember {
    E value;
    std::string_view name;
};

template <typename E> EnumMember(E, const char*) -> EnumMember<E>;

template <typename E>
concept NamedEnum = std::is_enum_v<E> && requires(E e)
{
    EnumMembers(e);
};

// The member's name; empty for a value that is not listed.
template <NamedEnum E> constexpr std::string_view EnumName(E value)
{
    for (const auto& member : EnumMembers(E{})) {
        if (member.value == value) {
            return member.name;
        }
    }
    return {};
}

// The member whose name is exactly `name` (case counts); nothing otherwise.
template <NamedEnum E> constexpr std::optional<E> EnumFromName(std::string_view name)
{
    for (const auto& member : EnumMembers(E{})) {
        if (member.name == name) {
            return member.value;
        }
    }
    return std::nullopt;
}

} // namespace engine
