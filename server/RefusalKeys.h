// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace backend {

// Why the server refused a request. A refusal travels as its key in the reply's "message", and the game
// shows that key from its "Notification" string table, so every key below needs a text there
// (assets/Localization/Notification.*.json).
enum class Refusal {
    CodeAttempts,
    CodeExpired,
    CodeInvalid,
    CodeLimit,
    FieldEmail,
    FieldNickname,
    FieldPassword,
    Request,
    Server,
    StorageFull,
    StorageNotFound,
    Token,
    UserBanned,
    UserCredentials,
    UserExists,
    UserGuestLimit,
    UserInactive,
    UserNotFound,
    UserNotGuest,
};

// Indexed by Refusal; the one list of keys the server sends.
inline constexpr std::array<std::string_view, 19> refusalKeys{
    "error_code_attempts", "error_code_expired",     "error_code_invalid",      "error_code_limit",
    "error_field_email",   "error_field_nickname",   "error_field_password",    "error_request",
    "error_server",        "error_storage_full",     "error_storage_not_found", "error_token",
    "error_user_banned",   "error_user_credentials", "error_user_exists",       "error_user_guest_limit",
    "error_user_inactive", "error_user_not_found",   "error_user_not_guest",
};
static_assert(refusalKeys.size() == static_cast<std::size_t>(Refusal::UserNotGuest) + 1);

constexpr std::string_view KeyOf(Refusal refusal)
{
    return refusalKeys[static_cast<std::size_t>(refusal)];
}

} // namespace backend
