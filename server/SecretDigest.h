// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace backend {

// The BLAKE2b digest under which a high-entropy secret (a token, a code, a guest identifier) is stored,
// so the data file never holds one in a form that can be presented back to the server.
class SecretDigest {
public:
    using Bytes = std::array<unsigned char, 32>;

    static Bytes Of(std::string_view secret);
    // Constant-time comparison of two digests.
    static bool Equal(const Bytes& a, const Bytes& b);
    // n random bytes from the CSPRNG as lower-case hex.
    static std::string RandomHex(std::size_t bytes);
};

} // namespace backend
