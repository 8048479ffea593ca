// SPDX-License-Identifier: MIT
#pragma once

#include "server/User.h"

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace backend {

class Transaction;

// Sign-in tokens: 32 random bytes in hex, handed out once and kept only as their digest. A token ends
// when it has not been used for the lifetime; the game signs in afresh at every start, so a player
// never meets an ended one.
class TokenService {
public:
    explicit TokenService(std::chrono::milliseconds lifetime);

    std::string Issue(Transaction& transaction, std::int64_t userId) const;
    // The account a live token belongs to, whatever its status. Using a token restarts its lifetime.
    std::optional<User> Authenticate(Transaction& transaction, std::string_view token) const;
    // The account behind a request's token, when it may use it: a missing, unknown or ended token, and
    // an account that is banned or not active, are refused.
    std::variant<User, Refusal> ActiveUser(Transaction& transaction,
                                           const std::optional<std::string>& token) const;
    static void RevokeAll(Transaction& transaction, std::int64_t userId);
    // Removes every ended token; run at start, since an ended token is otherwise removed only when shown.
    void RemoveEnded(Transaction& transaction) const;

    static constexpr std::size_t length = 64;

private:
    std::chrono::milliseconds lifetime;
};

} // namespace backend
