// SPDX-License-Identifier: MIT
#pragma once

#include "server/RefusalKeys.h"

#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace backend {

// Argon2id password hashes (libsodium's encoded form, salt and cost included), so a stored hash stays
// verifiable whatever cost later hashes use.
class PasswordHasher {
public:
    enum class Cost {
        Interactive,
        // Only for test runs, where many accounts are made in seconds.
        Minimum,
    };

    explicit PasswordHasher(Cost cost);

    // None when the hash could not be made (out of memory).
    std::optional<std::string> Hash(std::string_view password) const;
    // A new password's hash, or the refusal: the password rule's key, or the server error.
    std::variant<std::string, Refusal> HashNew(std::string_view password) const;
    bool Verify(const std::string& hash, std::string_view password) const;

private:
    unsigned long long operations;
    std::size_t memory;
};

} // namespace backend
