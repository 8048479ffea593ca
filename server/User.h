// SPDX-License-Identifier: MIT
#pragma once

#include "server/RefusalKeys.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace backend {

// Both enumerations travel and are stored as their member names.
enum class UserType { Guest, Player, Admin };
enum class UserStatus { Active, Unvalidated, Banned, Deleted };

std::string_view NameOf(UserType type);
std::string_view NameOf(UserStatus status);
std::optional<UserType> ParseUserType(std::string_view name);
std::optional<UserStatus> ParseUserStatus(std::string_view name);

// One account as stored. Guests have no e-mail and no password; they sign in by device identifier.
struct User {
    std::int64_t id = 0;
    UserType type = UserType::Guest;
    UserStatus status = UserStatus::Active;
    std::string nickname;
    std::string avatar;
    std::string email;
    std::string passwordHash;

    // The sign-in reply record: {token, nickname, avatar, email, type, status}, every field a text.
    std::string Response(std::string_view token) const;
    // What stops this account from using its token for anything but activation, if anything does.
    std::optional<Refusal> UnusableReason() const;
};

} // namespace backend
