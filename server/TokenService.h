// SPDX-License-Identifier: MIT
#pragma once

#include "server/User.h"

#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace backend {

class Transaction;

// Sign-in tokens: 32 random bytes in hex, handed out once and kept only as their digest.
class TokenService {
public:
    static std::string Issue(Transaction& transaction, std::int64_t userId);
    // The account a token belongs to, whatever its status.
    static std::optional<User> Authenticate(Transaction& transaction, std::string_view token);
    // The account behind a request's token, when it may use it: a missing or unknown token, and an
    // account that is banned or not active, are refused.
    static std::variant<User, Refusal> ActiveUser(Transaction& transaction, const std::optional<std::string>& token);
    static void RevokeAll(Transaction& transaction, std::int64_t userId);

    static constexpr std::size_t length = 64;
};

} // namespace backend
