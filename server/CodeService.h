// SPDX-License-Identifier: MIT
#pragma once

#include "server/RefusalKeys.h"

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace backend {

class SecretDigest;
class Transaction;

// What a code was sent for. The request for a code names only the address, so the account's state at
// sending decides: an account still to be confirmed gets an activation code, an active one a code for
// its account changes (nickname, e-mail, password, deletion). Either one may reset the password.
enum class CodePurpose { Activation, AccountChange };

std::string_view NameOf(CodePurpose purpose);

// E-mailed codes: six characters the game's code field accepts (upper-case letters and digits, without
// the look-alikes 0, 1, I and O; typed case does not matter), one live code per account, bound to its
// purpose, expiring after the lifetime, used up by its first match, dead after a few misses.
class CodeService {
public:
    static constexpr int tries = 5;

    // Codes are stored under the server's keyed digest.
    CodeService(std::chrono::milliseconds lifetime, const SecretDigest& digest);

    // Replaces any earlier code of the account and returns the new one, for the e-mail only.
    std::string Issue(Transaction& transaction, std::int64_t userId, CodePurpose purpose) const;

    // Checks the account's code. A match is used up; a miss uses a try, and the caller must commit that
    // even though it refuses. None means the code matched.
    std::optional<Refusal> Redeem(Transaction& transaction, std::int64_t userId, CodePurpose purpose,
                                  std::string_view code) const;

    // For the one operation that carries a code and nothing else: the account whose code this is, with the
    // code used up, or the refusal.
    std::variant<std::int64_t, Refusal> Claim(Transaction& transaction, std::string_view code) const;

private:
    std::chrono::milliseconds lifetime;
    const SecretDigest& digest;
};

} // namespace backend
