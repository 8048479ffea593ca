// SPDX-License-Identifier: MIT
#pragma once

#include "server/SecretDigest.h"
#include "server/User.h"

#include <optional>
#include <string_view>

namespace backend {

class Transaction;

// The account rows, read and written inside the caller's transaction.
class UserStore {
public:
    static std::optional<User> ById(Transaction& transaction, std::int64_t id);
    // E-mails match without regard to ASCII case.
    static std::optional<User> ByEmail(Transaction& transaction, std::string_view email);
    static std::optional<User> ByIdentifier(Transaction& transaction, const SecretDigest::Bytes& identifier);

    // Returns the new account's id, or none when the insert failed or an account with the same e-mail
    // or guest identifier was made meanwhile (by another request, maybe on another server).
    static std::optional<std::int64_t> Insert(Transaction& transaction, const User& user,
                                              const std::optional<SecretDigest::Bytes>& identifier);

    static void SetStatus(Transaction& transaction, std::int64_t id, UserStatus status);
    static void SetNickname(Transaction& transaction, std::int64_t id, std::string_view nickname);
    static void SetAvatar(Transaction& transaction, std::int64_t id, std::string_view avatar);
    static void SetEmail(Transaction& transaction, std::int64_t id, std::string_view email);
    static void SetIdentifier(Transaction& transaction, std::int64_t id,
                              const SecretDigest::Bytes& identifier);
    static void SetPasswordHash(Transaction& transaction, std::int64_t id, std::string_view hash);
    // A guest becomes a player with an e-mail and a password, still to be confirmed by a code, and loses
    // its device sign-in.
    static void Upgrade(Transaction& transaction, std::int64_t id, std::string_view email,
                        std::string_view hash);
};

} // namespace backend
