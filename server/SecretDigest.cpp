// SPDX-License-Identifier: MIT
#include "server/SecretDigest.h"

#include <sodium.h>

#include <vector>

namespace backend {
namespace {

SecretDigest::Bytes Digest(std::string_view secret, const unsigned char* key, std::size_t keyLength)
{
    SecretDigest::Bytes digest{};
    crypto_generichash(digest.data(), digest.size(), reinterpret_cast<const unsigned char*>(secret.data()),
                       secret.size(), key, keyLength);
    return digest;
}

} // namespace

SecretDigest::SecretDigest(const Key& digestKey) : key(digestKey)
{
}

SecretDigest::~SecretDigest()
{
    sodium_memzero(key.data(), key.size());
}

SecretDigest::Bytes SecretDigest::Of(std::string_view secret) const
{
    return Digest(secret, key.data(), key.size());
}

SecretDigest::Bytes SecretDigest::Plain(std::string_view secret)
{
    return Digest(secret, nullptr, 0);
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
