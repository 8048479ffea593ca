// SPDX-License-Identifier: MIT
#include "server/TokenService.h"

#include "server/SecretDigest.h"
#include "server/Transaction.h"
#include "server/UserStore.h"

#include <algorithm>

namespace backend {

std::string TokenService::Issue(Transaction& transaction, std::int64_t userId)
{
    std::string token = SecretDigest::RandomHex(length / 2);
    SecretDigest::Bytes digest = SecretDigest::Of(token);
    transaction.Prepare("INSERT INTO tokens (digest, user_id) VALUES (?1, ?2)")
        .Bind(1, std::span<const unsigned char>(digest))
        .Bind(2, userId)
        .Run();
    return token;
}

std::optional<User> TokenService::Authenticate(Transaction& transaction, std::string_view token)
{
    bool wellFormed = token.size() == length && std::all_of(token.begin(), token.end(), [](char c) {
                          return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
                      });
    if (!wellFormed) {
        return std::nullopt;
    }
    // Looking a 256-bit secret up by its digest leaks nothing worth timing: the digest is not the secret.
    SecretDigest::Bytes digest = SecretDigest::Of(token);
    Statement statement = transaction.Prepare("SELECT user_id FROM tokens WHERE digest = ?1");
    statement.Bind(1, std::span<const unsigned char>(digest));
    if (!statement.Step()) {
        return std::nullopt;
    }
    std::int64_t userId = statement.Integer(0);
    return UserStore::ById(transaction, userId);
}

std::variant<User, Refusal> TokenService::ActiveUser(Transaction& transaction, const std::optional<std::string>& token)
{
    std::optional<User> user = token ? Authenticate(transaction, *token) : std::nullopt;
    if (!user) {
        return token ? Refusal::Token : Refusal::Request;
    }
    if (std::optional<Refusal> reason = user->UnusableReason()) {
        return *reason;
    }
    return *std::move(user);
}

void TokenService::RevokeAll(Transaction& transaction, std::int64_t userId)
{
    transaction.Prepare("DELETE FROM tokens WHERE user_id = ?1").Bind(1, userId).Run();
}

} // namespace backend
