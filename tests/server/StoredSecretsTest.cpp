// SPDX-License-Identifier: MIT
#include "BackendTest.h"

#include "server/SecretDigest.h"

#include <nlohmann/json.hpp>
#include <sqlite3.h>
#include <sys/stat.h>

#include <cstdlib>
#include <thread>

namespace backend::test {
namespace {

using Bytes = std::vector<unsigned char>;

// Checks what the server leaves on disk or in its database: digests of codes and guest
// identifiers, the key they depend on, file modes and how long tokens last. Plain computes the
// unkeyed digest of a secret, which the tests compare with the stored bytes or plant as old data.
// Several tests stop the server, change its files and start it again, so the order of those steps
// matters.
Bytes Plain(const std::string& secret)
{
    SecretDigest::Bytes digest = SecretDigest::Plain(secret);
    return Bytes(digest.begin(), digest.end());
}

// Keeps only the permission bits, so a regular file's 0100600 becomes 0600. A file that can't be
// read by stat gives -1, which equals no mode, so a missing file fails the comparison.
int ModeOf(const std::filesystem::path& path)
{
    struct stat info {};
    return stat(path.c_str(), &info) == 0 ? static_cast<int>(info.st_mode & 0777) : -1;
}

using StoredSecrets = BackendTest;

// Six characters, or a short guest identifier, are found from a plain digest by trying them all: the
// data file keeps them under a key that lives in a file of its own.
TEST_F(StoredSecrets, CodesAndGuestIdentifiersAreKeptUnderAKeyApartFromTheData)
{
    Register("pia@example.com");
    std::string code = SendCode("pia@example.com");
    std::string nickname = server->Post("/user/guest", {{"identifier", "d1"}}).Data().value("nickname", "");
    ASSERT_FALSE(nickname.empty());

    std::vector<Bytes> codes = server->Blobs("SELECT digest FROM codes");
    std::vector<Bytes> guests = server->Blobs("SELECT identifier_digest FROM users WHERE type = 'Guest'");
    ASSERT_EQ(codes.size(), 1U);
    ASSERT_EQ(guests.size(), 1U);
    // Equality would mean that the code was stored under its plain digest, which can be computed
    // without the key.
    EXPECT_NE(codes[0], Plain(code));
    EXPECT_NE(guests[0], Plain("d1"));
    EXPECT_EQ(std::filesystem::file_size(server->keyFile()), 32U);

    // Without its key the data is refused rather than read under a new key, which would lock every
    // guest out of its account.
    server->Stop();
    std::filesystem::rename(server->keyFile(), directory / "moved.key");
    // The same store is opened again, this time with its key moved away, so the missing key is
    // what the run has to report.
    std::vector<std::string> arguments = server->StoreArguments();
    arguments.insert(arguments.end(), {"--port", "0", "--outbox", server->outboxFile().string()});
    BackendProcess::Outcome keyless = BackendProcess::Run(arguments);
    EXPECT_EQ(keyless.exitCode, 1);
    EXPECT_NE(keyless.output.find("key file"), std::string::npos) << keyless.output;

    // The key must be back in place before the restart. The same nickname then shows that the old
    // guest was found and no new one made, and the code sent before the stop still resets the
    // password.
    std::filesystem::rename(directory / "moved.key", server->keyFile());
    Restart();
    EXPECT_EQ(server->Post("/user/guest", {{"identifier", "d1"}}).Data().value("nickname", ""), nickname);
    EXPECT_TRUE(server->Post("/user/update/password", {{"code", code}, {"password", "Other1234"}}).success);
}

// A data file from before the key: its guests still sign in, and move to the keyed digest as they do.
TEST_F(StoredSecrets, GuestsOfAnOlderDataFileKeepTheirAccounts)
{
    if (BackendProcess::OnPostgres()) {
        GTEST_SKIP() << "older data files are SQLite files";
    }
    // The server is stopped before its directory is removed, since it would otherwise still have
    // the deleted files open. The new directory holds only the database written below, with no key
    // file beside it.
    server->Stop();
    std::filesystem::remove_all(directory);
    std::filesystem::create_directories(directory);
    std::filesystem::path data = directory / "backend.sqlite";
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(data.c_str(), &db), SQLITE_OK);
    // The old layout is spelled out here and marked with user_version 1. It must stay as it is
    // when the server's current tables change, or the test no longer covers old data.
    ASSERT_EQ(sqlite3_exec(db, R"sql(
        PRAGMA journal_mode = WAL;
        CREATE TABLE users (id INTEGER PRIMARY KEY, type TEXT NOT NULL, status TEXT NOT NULL,
            nickname TEXT NOT NULL, avatar TEXT NOT NULL, email TEXT UNIQUE COLLATE NOCASE, password_hash TEXT,
            identifier_digest BLOB UNIQUE);
        CREATE TABLE tokens (digest BLOB PRIMARY KEY, user_id INTEGER NOT NULL REFERENCES users(id) ON DELETE CASCADE);
        CREATE INDEX tokens_by_user ON tokens(user_id);
        CREATE TABLE codes (user_id INTEGER PRIMARY KEY REFERENCES users(id) ON DELETE CASCADE, digest BLOB NOT NULL,
            purpose TEXT NOT NULL, expires_ms INTEGER NOT NULL, tries_left INTEGER NOT NULL);
        CREATE INDEX codes_by_digest ON codes(digest);
        CREATE TABLE achievements (id INTEGER PRIMARY KEY, user_id INTEGER NOT NULL REFERENCES users(id) ON DELETE CASCADE,
            name TEXT NOT NULL, value INTEGER NOT NULL, UNIQUE (user_id, name));
        CREATE TABLE records (id INTEGER PRIMARY KEY, user_id INTEGER NOT NULL REFERENCES users(id) ON DELETE CASCADE,
            name TEXT NOT NULL, type TEXT NOT NULL, data TEXT NOT NULL, UNIQUE (user_id, name, type));
        PRAGMA user_version = 1;
    )sql",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_stmt* insert = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db,
                                 "INSERT INTO users (type, status, nickname, avatar, identifier_digest) "
                                 "VALUES ('Guest', 'Active', 'Guest0042', '', ?1)",
                                 -1, &insert, nullptr),
              SQLITE_OK);
    Bytes old = Plain("old-device");
    // SQLITE_STATIC tells SQLite not to copy the bytes, so old has to outlive the statement. It is
    // also needed further down for the comparison.
    sqlite3_bind_blob(insert, 1, old.data(), static_cast<int>(old.size()), SQLITE_STATIC);
    ASSERT_EQ(sqlite3_step(insert), SQLITE_DONE);
    // The statement is finalized first because sqlite3_close refuses to close a connection that
    // still has one open.
    sqlite3_finalize(insert);
    sqlite3_close(db);

    Restart();
    // The row holds only the plain digest at this point, so this sign-in has to find the guest by
    // it.
    nlohmann::json guest = server->Post("/user/guest", {{"identifier", "old-device"}}).Data();
    EXPECT_EQ(guest.value("nickname", ""), "Guest0042");
    std::vector<Bytes> stored = server->Blobs("SELECT identifier_digest FROM users");
    // One row means that the old account was updated and not joined by a second one. Its digest
    // now differs from the planted one, so the sign-in after this must succeed through the new
    // digest.
    ASSERT_EQ(stored.size(), 1U);
    EXPECT_NE(stored[0], old);
    EXPECT_EQ(server->Post("/user/guest", {{"identifier", "old-device"}}).Data().value("nickname", ""),
              "Guest0042");
}

TEST_F(StoredSecrets, FilesAreTheOwnersOnly)
{
    ActiveAccount("rob@example.com");
    std::vector<std::filesystem::path> files{server->keyFile(), server->outboxFile()};
    if (!server->dataFile().empty()) {
        // SQLite keeps recent writes in the -wal file beside the database, so it can hold the same
        // data and needs the same mode.
        files.insert(files.end(), {server->dataFile(), server->dataFile().string() + "-wal"});
    }
    for (const std::filesystem::path& file : files) {
        EXPECT_EQ(ModeOf(file), 0600) << file;
    }

    // At its default place the server makes its folders itself, the owner's only.
    std::filesystem::path home = directory / "home";
    const char* previous = std::getenv("XDG_DATA_HOME");
    std::string kept = previous != nullptr ? previous : "";
    // The variable has to be set before the server is started, as a process receives its
    // environment at its start.
    setenv("XDG_DATA_HOME", home.c_str(), 1);
    BackendProcess defaults(directory / "unused", {}, BackendProcess::Files::Default);
    setenv("XDG_DATA_HOME", kept.c_str(), 1);
    ASSERT_TRUE(defaults.running());
    ASSERT_TRUE(defaults
                    .Post("/user/register",
                          {{"nickname", "Sue"}, {"email", "sue@example.com"}, {"password", "Secret123"}})
                    .success);
    // Sending a code makes the server write a mail, so the outbox file exists by the time its mode
    // is read.
    ASSERT_TRUE(defaults.Post("/user/sendcode", {{"email", "sue@example.com"}}).success);
    EXPECT_EQ(ModeOf(home), 0700);
    EXPECT_EQ(ModeOf(home / "pibo"), 0700);
    EXPECT_EQ(ModeOf(home / "pibo" / "backend.sqlite"), 0600);
    EXPECT_EQ(ModeOf(home / "pibo" / "outbox.txt"), 0600);
}

class ShortLivedTokens : public BackendTest {
protected:
    std::vector<std::string> ServerArguments() const override { return {"--token-lifetime", "3"}; }
};

// A token lasts while it is used and ends once unused for its lifetime. The uses span more than one
// lifetime, and each gap leaves room for a slow reply on a loaded machine.
TEST_F(ShortLivedTokens, UnusedTokenEnds)
{
    std::string token = ActiveAccount("tia@example.com");
    // Uses fall at about 0, 1.5 and 3 seconds, each well within 3 seconds of the one before. The
    // loop ends with a sleep of 1.5 seconds, and the 2 seconds after it bring the unused time to
    // about 3.5, past the lifetime.
    for (int use = 0; use < 3; ++use) {
        EXPECT_TRUE(server->Post("/storage/get", {{"token", token}}).success) << use;
        std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(2000));
    EXPECT_EQ(server->Post("/storage/get", {{"token", token}}).message, "error_token");
    // Only the token has ended: the account can log in again and gets one that works.
    EXPECT_TRUE(server->Post("/storage/get", {{"token", Login("tia@example.com")}}).success);
}

} // namespace
} // namespace backend::test
