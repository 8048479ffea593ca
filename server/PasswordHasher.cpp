// SPDX-License-Identifier: MIT
#include "server/PasswordHasher.h"

#include "server/FieldRules.h"

#include "base/Log.h"

#include <sodium.h>

namespace backend {

// The cost applies to new hashes only; Verify uses neither member, as it reads the cost out of the
// stored hash.
PasswordHasher::PasswordHasher(Cost cost)
    : operations(cost == Cost::Minimum ? crypto_pwhash_OPSLIMIT_MIN : crypto_pwhash_OPSLIMIT_INTERACTIVE),
      memory(cost == Cost::Minimum ? crypto_pwhash_MEMLIMIT_MIN : crypto_pwhash_MEMLIMIT_INTERACTIVE)
{
}

std::optional<std::string> PasswordHasher::Hash(std::string_view password) const
{
    // libsodium fills this with a NUL-terminated string under a fresh random salt, so hashing one
    // password twice gives two different strings. Compare through Verify, not by equality.
    char encoded[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str_alg(encoded, password.data(), password.size(), operations, memory,
                              crypto_pwhash_ALG_ARGON2ID13) != 0) {
        engine::Log::Error("PasswordHasher: cannot hash a password (out of memory)");
        return std::nullopt;
    }
    return std::string(encoded);
}

std::variant<std::string, Refusal> PasswordHasher::HashNew(std::string_view password) const
{
    // The rule comes first, so a password that breaks it costs no hashing time or memory.
    if (!FieldRules::IsPassword(password)) {
        return Refusal::FieldPassword;
    }
    std::optional<std::string> hash = Hash(password);
    if (!hash) {
        return Refusal::Server;
    }
    return *std::move(hash);
}

bool PasswordHasher::Verify(const std::string& hash, std::string_view password) const
{
    // An empty hash matches no password. The password goes with its length and needs no NUL at its
    // end.
    return !hash.empty() && crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) == 0;
}

} // namespace backend
