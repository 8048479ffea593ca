// SPDX-License-Identifier: MIT
#include "server/TokenService.h"

#include "server/SecretDigest.h"
#include "server/Transaction.h"
#include "server/UserStore.h"

#include <algorithm>

namespace backend {
namespace {

// Issues, checks and removes sign-in tokens. The table holds a token's digest, its user and its
// last use, while the token itself is only returned to the caller of Issue. Authenticate finds the
// user by digest and extends the token's life; ActiveUser builds on it and also refuses accounts
// that cannot be used. The work happens inside the caller's transaction, so it lasts only if that
// commits.
std::int64_t NowMs()
{
    // Wall-clock time, because used_ms is stored and compared again after a restart.
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

} // namespace

TokenService::TokenService(std::chrono::milliseconds tokenLifetime) : lifetime(tokenLifetime)
{
}

std::string TokenService::Issue(Transaction& transaction, std::int64_t userId) const
{
    std::int64_t now = NowMs();
    // The game signs in at every start, so each account gathers tokens; its ended ones go here.
    transaction.Prepare("DELETE FROM tokens WHERE user_id = ?1 AND used_ms <= ?2")
        .Bind(1, userId)
        .Bind(2, now - lifetime.count())
        .Run();
    // Each random byte becomes two hex digits, so half the length in bytes gives a token of the
    // length Authenticate expects.
    std::string token = SecretDigest::RandomHex(length / 2);
    SecretDigest::Bytes digest = SecretDigest::Plain(token);
    transaction.Prepare("INSERT INTO tokens (digest, user_id, used_ms) VALUES (?1, ?2, ?3)")
        .Bind(1, std::span<const unsigned char>(digest))
        .Bind(2, userId)
        .Bind(3, now)
        .Run();
    return token;
}

std::optional<User> TokenService::Authenticate(Transaction& transaction, std::string_view token) const
{
    // Only lower-case hex of the exact length goes on to a database lookup; upper-case digits are
    // refused.
    bool wellFormed = token.size() == length && std::all_of(token.begin(), token.end(), [](char c) {
                          return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
                      });
    if (!wellFormed) {
        return std::nullopt;
    }
    // Looking a 256-bit secret up by its digest leaks nothing worth timing: the digest is not the secret.
    SecretDigest::Bytes digest = SecretDigest::Plain(token);
    std::int64_t userId = 0;
    std::int64_t used = 0;
    {
        Statement statement = transaction.Prepare("SELECT user_id, used_ms FROM tokens WHERE digest = ?1");
        statement.Bind(1, std::span<const unsigned char>(digest));
        if (!statement.Step()) {
            return std::nullopt;
        }
        userId = statement.Integer(0);
        used = statement.Integer(1);
    }
    std::int64_t now = NowMs();
    // A token ends at exactly its lifetime, matching the <= in the deletes. With a lifetime of
    // 1000 and a last use at 5000, it is refused from 6000 on, when the delete's limit is 5000.
    if (now - used >= lifetime.count()) {
        transaction.Prepare("DELETE FROM tokens WHERE digest = ?1")
            .Bind(1, std::span<const unsigned char>(digest))
            .Run();
        return std::nullopt;
    }
    // Stamped coarsely (an hour in thirty days), so a busy token does not make every read a write.
    if (now - used >= lifetime.count() / 720) {
        // Thirty days are 2,592,000,000 ms, and a 720th of that is 3,600,000 ms. The stored time
        // can lag the real last use by up to that step, so a token may end that much early.
        transaction.Prepare("UPDATE tokens SET used_ms = ?2 WHERE digest = ?1")
            .Bind(1, std::span<const unsigned char>(digest))
            .Bind(2, now)
            .Run();
    }
    return UserStore::ById(transaction, userId);
}

std::variant<User, Refusal> TokenService::ActiveUser(Transaction& transaction,
                                                     const std::optional<std::string>& token) const
{
    std::optional<User> user = token ? Authenticate(transaction, *token) : std::nullopt;
    if (!user) {
        // A request without a token is malformed; a token that is unknown or ended gets its own
        // refusal.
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

void TokenService::RemoveEnded(Transaction& transaction) const
{
    // Covers every user's ended tokens, where Issue clears only those of the account signing in.
    transaction.Prepare("DELETE FROM tokens WHERE used_ms <= ?1").Bind(1, NowMs() - lifetime.count()).Run();
}

} // namespace backend
