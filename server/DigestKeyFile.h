// SPDX-License-Identifier: MIT
#pragma once

#include "server/SecretDigest.h"

#include "base/Result.h"

#include <filesystem>

namespace backend {

class Database;

// The key of the server's keyed digests: 32 random bytes in a file of its own beside the data file,
// mode 0600, made on the first start. The data file keeps a check value of the key (a digest under it of
// a fixed text), so a key that is lost or swapped is reported at start instead of silently locking every
// guest out of its account.
class DigestKeyFile {
public:
    static engine::Result<SecretDigest::Key> Open(const std::filesystem::path& file, Database& database);

    // Where the key of a data file lives: beside it, with ".key" added to its name.
    static std::filesystem::path For(const std::filesystem::path& data);
};

} // namespace backend
