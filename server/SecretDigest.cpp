// SPDX-License-Identifier: MIT
#include "server/SecretDigest.h"

#include <sodium.h>

#include <vector>

namespace backend {

SecretDigest::Bytes SecretDigest::Of(std::string_view secret)
{
    Bytes digest{};
    crypto_generichash(digest.data(), digest.size(), reinterpret_cast<const unsigned char*>(secret.data()),
                       secret.size(), nullptr, 0);
    return digest;
}

bool SecretDigest::Equal(const Bytes& a, const Bytes& b)
{
    return sodium_memcmp(a.data(), b.data(), a.size()) == 0;
}

std::string SecretDigest::RandomHex(std::size_t bytes)
{
    std::vector<unsigned char> random(bytes);
    randombytes_buf(random.data(), random.size());
    std::string hex(bytes * 2 + 1, '\0');
    sodium_bin2hex(hex.data(), hex.size(), random.data(), random.size());
    hex.pop_back();
    sodium_memzero(random.data(), random.size());
    return hex;
}

} // namespace backend
