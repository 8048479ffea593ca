// SPDX-License-Identifier: MIT
#include "server/DigestKeyFile.h"

#include "server/Transaction.h"

#include <sodium.h>

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <optional>
#include <vector>

namespace backend {
namespace {

using Key = SecretDigest::Key;
using Opened = engine::Result<Key>;

// The name of the row in meta, and the fixed text digested for it. Changing either would make
// existing data files fail the check or lose sight of it.
constexpr std::string_view checkName = "digest_key_check";
constexpr std::string_view checkText = "pibo-backend digest key check";

std::optional<SecretDigest::Bytes> StoredCheck(Transaction& transaction)
{
    Statement statement = transaction.Prepare("SELECT value FROM meta WHERE name = ?1");
    statement.Bind(1, checkName);
    if (!statement.Step()) {
        return std::nullopt;
    }
    std::vector<unsigned char> value = statement.Blob(0);
    SecretDigest::Bytes check{};
    if (value.size() != check.size()) {
        // A value of the wrong size still counts as stored, so Open goes on to compare it and does
        // not take the data file for a new one.
        return check;
    }
    std::copy(value.begin(), value.end(), check.begin());
    return check;
}

// Takes over fd and closes it on every path.
Opened Read(const std::filesystem::path& file, int fd)
{
    Key key{};
    unsigned char extra = 0;
    ssize_t got = read(fd, key.data(), key.size());
    // The extra one-byte read must meet the end of the file: a file of 33 bytes fills the key but
    // is still refused.
    bool whole = got == static_cast<ssize_t>(key.size()) && read(fd, &extra, 1) == 0;
    close(fd);
    if (!whole) {
        return Opened::Fail(file.string() + " is not a key file: it must hold exactly 32 bytes");
    }
    return Opened::Ok(key);
}

Opened Create(const std::filesystem::path& file)
{
    // O_EXCL makes this fail if the file has appeared in the meantime, so an existing key is never
    // overwritten.
    int fd = open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) {
        return Opened::Fail("cannot create the key file " + file.string() + ": " + std::strerror(errno));
    }
    Key key{};
    randombytes_buf(key.data(), key.size());
    // fsync comes before success is reported, since digests made under a key that never reached
    // the disk could not be matched again.
    bool written = write(fd, key.data(), key.size()) == static_cast<ssize_t>(key.size()) && fsync(fd) == 0;
    close(fd);
    if (!written) {
        // A partly written file left behind would be refused by Read at the next start.
        unlink(file.c_str());
        return Opened::Fail("cannot write the key file " + file.string());
    }
    return Opened::Ok(key);
}

} // namespace

std::filesystem::path DigestKeyFile::For(const std::filesystem::path& data)
{
    std::filesystem::path key = data;
    // Appends to the name and keeps its extension: "game.db" becomes "game.db.key".
    key += ".key";
    return key;
}

// Reads the stored check first, because it decides what a missing key file means: without a check
// this is a first start and a key is made, with one the key has been lost.
engine::Result<SecretDigest::Key> DigestKeyFile::Open(const std::filesystem::path& file, Database& database)
{
    Transaction transaction(database);
    std::optional<SecretDigest::Bytes> stored = StoredCheck(transaction);
    if (!transaction.ok()) {
        return Opened::Fail("cannot read the key check of the data file");
    }
    Opened key = Opened::Fail("");
    int fd = open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd >= 0) {
        key = Read(file, fd);
    } else if (errno != ENOENT) {
        return Opened::Fail("cannot read the key file " + file.string() + ": " + std::strerror(errno));
    } else if (stored) {
        return Opened::Fail(
            "the key file " + file.string() +
            " is missing: the data file's codes and guest sign-ins cannot be read without it");
    } else {
        key = Create(file);
    }
    if (!key) {
        return key;
    }
    SecretDigest::Bytes check = SecretDigest(*key).Of(checkText);
    // Nothing has been written on this path, so the transaction can end without a commit.
    if (stored) {
        if (!SecretDigest::Equal(*stored, check)) {
            return Opened::Fail(file.string() + " is not the key of this data file");
        }
        return key;
    }
    // Also reached when a key file exists but no check does, for example after a start that made
    // the key and then failed to commit. The next start picks that key up and stores its check.
    transaction.Prepare("INSERT INTO meta (name, value) VALUES (?1, ?2)")
        .Bind(1, checkName)
        .Bind(2, std::span<const unsigned char>(check))
        .Run();
    if (!transaction.Commit()) {
        return Opened::Fail("cannot store the key check in the data file");
    }
    return key;
}

} // namespace backend
