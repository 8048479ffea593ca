// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace backend {

// The BLAKE2b digests under which secrets are stored, so the data file never holds one in a form that
// can be presented back to the server. Short secrets (six-character codes, guest identifiers) are
// digested under the server's key, which lives in a file apart from the data file: without it a stolen
// data file cannot be searched for them by trying every value. A sign-in token is 256 random bits, which
// no search reaches, so its digest needs no key.
class SecretDigest {
public:
    using Bytes = std::array<unsigned char, 32>;
    using Key = std::array<unsigned char, 32>;

    explicit SecretDigest(const Key& key);
    ~SecretDigest();
    SecretDigest(const SecretDigest&) = delete;
    SecretDigest& operator=(const SecretDigest&) = delete;

    // The keyed digest.
    Bytes Of(std::string_view secret) const;

    // The digest without a key: for tokens, and for finding secrets stored before the server had a key.
    static Bytes Plain(std::string_view secret);
    // Constant-time comparison of two digests.
    static bool Equal(const Bytes& a, const Bytes& b);
    // n random bytes from the CSPRNG as lower-case hex.
    static std::string RandomHex(std::size_t bytes);

private:
    Key key;
};

} // namespace backend
