// SPDX-License-Identifier: MIT
#include "engine/Storage/KeyValueStore.h"

#include "base/Paths.h"

#include <gtest/gtest.h>

#include <csignal>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace engine {
namespace {

// Tests the key-value store on real files: typed reads and defaults, a failed open, file
// permissions, and what survives when the writing process dies. Each test starts from a path whose
// folder has just been removed, so opening it has to create both folder and file. OpenOrFail
// reports a failed open as a test failure and returns null, which callers assert on before they
// use the store.
std::filesystem::path FreshStoreFile(const std::string& name)
{
    std::filesystem::path directory = Paths::DataDirectory() / "kv" / name;
    std::filesystem::remove_all(directory);
    return directory / "settings.sqlite";
}

std::unique_ptr<KeyValueStore> OpenOrFail(const std::filesystem::path& file)
{
    auto opened = KeyValueStore::Open(file);
    // An ASSERT cannot be used here, since it returns without a value; EXPECT records the failure
    // and lets null go back to the caller.
    EXPECT_TRUE(opened.ok()) << opened.error();
    return opened.ok() ? std::move(opened).value() : nullptr;
}

TEST(KeyValueStore, KeepsEachKindAndGivesDefaultsForAbsentOrOtherKinds)
{
    auto store = OpenOrFail(FreshStoreFile("kinds"));
    ASSERT_TRUE(store);
    EXPECT_TRUE(store->SetInt("count", -7));
    EXPECT_TRUE(store->SetFloat("scale", 1.25f));
    EXPECT_TRUE(store->SetString("text", "ñandú {\"json\": 1}"));
    EXPECT_TRUE(store->SetString("empty", ""));

    EXPECT_EQ(store->GetInt("count"), -7);
    EXPECT_EQ(store->GetFloat("scale"), 1.25f);
    EXPECT_EQ(store->GetString("text"), "ñandú {\"json\": 1}");
    EXPECT_TRUE(store->HasKey("empty"));
    // An empty string is a stored value, so the default must not replace it.
    EXPECT_EQ(store->GetString("empty", "default"), "");

    // Absent keys and keys of another kind read as the caller's default.
    EXPECT_FALSE(store->HasKey("missing"));
    EXPECT_EQ(store->GetInt("missing", 5), 5);
    EXPECT_EQ(store->GetInt("text", 3), 3);
    EXPECT_EQ(store->GetString("count", "none"), "none");
    // Numbers are not converted between kinds: the stored integer -7 reads as the default 2.0, not
    // as -7.0.
    EXPECT_EQ(store->GetFloat("count", 2.0f), 2.0f);

    // Overwrite changes the kind; delete removes the key and deleting again is fine.
    EXPECT_TRUE(store->SetString("count", "seven"));
    EXPECT_EQ(store->GetString("count"), "seven");
    EXPECT_TRUE(store->DeleteKey("count"));
    EXPECT_TRUE(store->DeleteKey("count"));
    EXPECT_FALSE(store->HasKey("count"));
}

TEST(KeyValueStore, OpenReportsAFailureInsteadOfThrowing)
{
    std::filesystem::path directory = FreshStoreFile("not-a-file");
    std::filesystem::create_directories(directory); // a folder where the file should be
    auto opened = KeyValueStore::Open(directory);
    EXPECT_FALSE(opened.ok());
    EXPECT_FALSE(opened.error().empty());
}

std::filesystem::perms ModeOf(const std::filesystem::path& path)
{
    // The mask keeps the set-id and sticky bits too, so the comparisons below also fail if one of
    // those is set.
    return std::filesystem::status(path).permissions() & std::filesystem::perms::mask;
}

TEST(KeyValueStore, FilesAreTheOwnersAloneWhateverTheUmask)
{
    using std::filesystem::perms;
    const perms privateFolder = perms::owner_all;
    const perms privateFile = perms::owner_read | perms::owner_write;
    // The umask holds for the whole process, so the old one is put back after the loop.
    mode_t previous = ::umask(0); // the most permissive umask: nothing may rely on it
    for (bool existedReadable : {false, true}) {
        SCOPED_TRACE(existedReadable ? "a store left world-readable by an earlier version" : "a new store");
        std::filesystem::path file = FreshStoreFile(existedReadable ? "modes-old" : "modes-new");
        if (existedReadable) {
            std::filesystem::create_directories(file.parent_path());
            // Creates the store and closes it at once, so the file can be made readable to all
            // (0644) before the open under test, which has to tighten it to 0600.
            OpenOrFail(file).reset();
            std::filesystem::permissions(file, perms::owner_read | perms::owner_write | perms::group_read |
                                                   perms::others_read);
        }
        auto store = OpenOrFail(file);
        ASSERT_TRUE(store);
        ASSERT_TRUE(store->SetString("UserManager.Identifier", "guest"));
        // In the other case the test itself made the folder, so its mode says nothing about the
        // store.
        if (!existedReadable) {
            EXPECT_EQ(ModeOf(file.parent_path()), privateFolder);
        }
        EXPECT_EQ(ModeOf(file), privateFile);
        // SQLite's write-ahead log and shared-memory files exist while the store is open and go
        // away on a clean last close, so they are checked before the store is destroyed.
        for (const char* suffix : {"-wal", "-shm"}) {
            std::filesystem::path companion = file.string() + suffix;
            ASSERT_TRUE(std::filesystem::exists(companion)) << suffix;
            EXPECT_EQ(ModeOf(companion), privateFile) << suffix;
        }
    }
    ::umask(previous);
}

// A child process writes keys one by one and reports each completed write through a pipe; then it
// dies without closing the store. Every write it reported must be there when the file is reopened.
enum class Ending { KilledMidStream, ExitsWithoutClosing };

TEST(KeyValueStore, ReopenedAfterACrashKeepsEveryCompletedWrite)
{
    for (Ending ending : {Ending::KilledMidStream, Ending::ExitsWithoutClosing}) {
        std::filesystem::path file =
            FreshStoreFile(ending == Ending::KilledMidStream ? "crash-kill" : "crash-exit");
        constexpr int writes = 400;
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(fds[0]);
            auto opened = KeyValueStore::Open(file);
            if (!opened) {
                // Leaves without running the destructors and exit handlers that the child
                // inherited from the test process.
                _exit(2);
            }
            KeyValueStore* store = opened.value().release(); // never closed: the crash is the point
            for (int i = 0; i < writes; ++i) {
                if (!store->SetInt("key" + std::to_string(i), i * 3) ||
                    !store->SetString("text" + std::to_string(i), std::string(200, 'a' + i % 26))) {
                    _exit(3);
                }
                // Sent only after both writes returned success, so a received index i vouches for
                // "key" and "text" alike.
                if (write(fds[1], &i, sizeof i) != sizeof i) {
                    _exit(4);
                }
            }
            _exit(0);
        }
        // While the parent held its own copy of the write end, read would never see the end of the
        // pipe after the child exits.
        close(fds[1]);
        int last = -1;
        int index = 0;
        while (read(fds[0], &index, sizeof index) == sizeof index) {
            last = index;
            // The child may have run past 40 by the time the signal lands. Only the writes up to
            // the last index read here are checked.
            if (ending == Ending::KilledMidStream && last == 40) {
                kill(child, SIGKILL);
                break;
            }
        }
        close(fds[0]);
        int status = 0;
        // Waits until the child is gone, so its open files and locks are released before the store
        // is reopened.
        waitpid(child, &status, 0);
        if (ending == Ending::ExitsWithoutClosing) {
            ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
            ASSERT_EQ(last, writes - 1);
        } else {
            ASSERT_TRUE(WIFSIGNALED(status));
        }

        auto reopened = OpenOrFail(file);
        ASSERT_TRUE(reopened);
        // Write 27, for example, must give 81 and two hundred times 'b', as 27 % 26 is 1. The
        // default of -1 can never equal i * 3, so a lost key always shows.
        for (int i = 0; i <= last; ++i) {
            ASSERT_EQ(reopened->GetInt("key" + std::to_string(i), -1), i * 3) << "write " << i << " lost";
            ASSERT_EQ(reopened->GetString("text" + std::to_string(i)), std::string(200, 'a' + i % 26));
        }
    }
}

} // namespace
} // namespace engine
