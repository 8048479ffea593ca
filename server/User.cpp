// SPDX-License-Identifier: MIT
#include "server/User.h"

#include <nlohmann/json.hpp>

#include <array>

namespace backend {
namespace {

// Converts the account enumerations to and from their names, builds the sign-in reply and maps a
// status to its refusal. Both directions go by position in these two tables, so their order must
// match the enumerators: UserStatus::Banned is 2 and statusNames[2] is "Banned". An enumerator
// inserted in only one of the two places would shift the names after it.
constexpr std::array<std::string_view, 3> typeNames{"Guest", "Player", "Admin"};
constexpr std::array<std::string_view, 4> statusNames{"Active", "Unvalidated", "Banned", "Deleted"};

} // namespace

std::string_view NameOf(UserType type)
{
    return typeNames[static_cast<std::size_t>(type)];
}

std::string_view NameOf(UserStatus status)
{
    return statusNames[static_cast<std::size_t>(status)];
}

// Matches exactly, so "admin" gives none; the caller picks the fallback.
std::optional<UserType> ParseUserType(std::string_view name)
{
    for (std::size_t i = 0; i < typeNames.size(); ++i) {
        if (typeNames[i] == name) {
            return static_cast<UserType>(i);
        }
    }
    return std::nullopt;
}

std::optional<UserStatus> ParseUserStatus(std::string_view name)
{
    for (std::size_t i = 0; i < statusNames.size(); ++i) {
        if (statusNames[i] == name) {
            return static_cast<UserStatus>(i);
        }
    }
    return std::nullopt;
}

std::string User::Response(std::string_view token) const
{
    nlohmann::ordered_json response;
    response["token"] = token;
    response["nickname"] = nickname;
    response["avatar"] = avatar;
    response["email"] = email;
    response["type"] = NameOf(type);
    response["status"] = NameOf(status);
    // With the replace handler, invalid UTF-8 becomes U+FFFD instead of making dump throw.
    return response.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::optional<Refusal> User::UnusableReason() const
{
    switch (status) {
    case UserStatus::Active:
        return std::nullopt;
    case UserStatus::Banned:
        return Refusal::UserBanned;
    case UserStatus::Unvalidated:
    case UserStatus::Deleted:
        return Refusal::UserInactive;
    }
    return Refusal::UserInactive;
}

} // namespace backend
