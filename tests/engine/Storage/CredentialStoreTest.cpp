// SPDX-License-Identifier: MIT
#include "engine/Storage/MemoryCredentialStore.h"
#include "engine/Storage/SecretServiceCredentialStore.h"

#include "base/LogCapture.h"
#include "base/Paths.h"
#include "engine/Storage/KeyValueStore.h"

#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <thread>

namespace engine {
namespace {

constexpr std::string_view secret = "Pw-9f3Kq-Zz\xc3\xb1-never-on-disk";

// Every file under the data directory that holds the secret's bytes.
std::vector<std::string> FilesHoldingSecret()
{
    std::vector<std::string> found;
    std::error_code error;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(Paths::DataDirectory(), error)) {
        if (!entry.is_regular_file()) {
            continue;
        }
        std::ifstream in(entry.path(), std::ios::binary);
        std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (content.find(secret) != std::string::npos) {
            found.push_back(entry.path().string());
        }
    }
    return found;
}

// Points libsecret at a session bus that does not exist, for the lifetime of the object.
class NoSecretService {
public:
    NoSecretService()
    {
        if (const char* bus = std::getenv("DBUS_SESSION_BUS_ADDRESS")) {
            saved = bus;
        }
        setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/pibo-test-bus", 1);
        unsetenv("DISPLAY");
    }
    ~NoSecretService()
    {
        if (saved) {
            setenv("DBUS_SESSION_BUS_ADDRESS", saved->c_str(), 1);
        } else {
            unsetenv("DBUS_SESSION_BUS_ADDRESS");
        }
    }

private:
    std::optional<std::string> saved;
};

// A session bus that takes the connection and never says a word: what a keyring stuck on an unlock
// prompt looks like from here. Runs in the death-test child, so the hung connection cannot reach the
// other tests. Exits 0 when every call was answered by the time-out and no poll held the frame.
[[noreturn]] void CallsAgainstASilentBus()
{
    std::string path = "/tmp/pibo-silent-bus-" + std::to_string(getpid());
    int listener = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::snprintf(address.sun_path, sizeof address.sun_path, "%s", path.c_str());
    unlink(path.c_str());
    if (bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        listen(listener, 8) != 0) {
        std::fprintf(stderr, "could not listen on %s\n", path.c_str());
        std::_Exit(2);
    }
    setenv("DBUS_SESSION_BUS_ADDRESS", ("unix:path=" + path).c_str(), 1);

    using Clock = std::chrono::steady_clock;
    SecretServiceCredentialStore keyring("pibo-test", std::chrono::milliseconds(300));
    std::optional<Status> stored;
    std::optional<std::optional<std::string>> found;
    std::optional<Status> deleted;
    Clock::time_point started = Clock::now();
    keyring.Set("UserManager.Password", secret, [&](Status status) { stored = status; });
    keyring.Get("UserManager.Password", [&](std::optional<std::string> value) { found = value; });
    keyring.Delete("UserManager.Password", [&](Status status) { deleted = status; });
    Clock::duration longestPoll{};
    while ((!stored || !found || !deleted) && Clock::now() - started < std::chrono::seconds(5)) {
        Clock::time_point before = Clock::now();
        SecretServiceCredentialStore::Poll();
        longestPoll = std::max(longestPoll, Clock::now() - before);
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    auto waited = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - started).count();
    bool answered = stored && found && deleted;
    bool failed = answered && !*stored && !*found && !*deleted;
    // A poll that blocked on the bus would take the whole 300 ms time-out; a loaded machine can stretch
    // a quick one past 50 ms, so the line sits at half the time-out.
    bool quick = longestPoll < std::chrono::milliseconds(150);
    unlink(path.c_str());
    if (!answered || !failed || !quick || waited < 300 || keyring.pendingCalls() != 0) {
        std::fprintf(stderr, "answered %d, failed %d, longest poll %lld us, waited %lld ms\n", answered,
                     failed,
                     static_cast<long long>(
                         std::chrono::duration_cast<std::chrono::microseconds>(longestPoll).count()),
                     static_cast<long long>(waited));
        std::_Exit(1);
    }
    std::_Exit(0);
}

TEST(SecretServiceCredentialStore, SilentKeyringTimesOutWithoutHoldingTheFrame)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(CallsAgainstASilentBus(), testing::ExitedWithCode(0), "");
}

TEST(MemoryCredentialStore, SetsGetsAndDeletes)
{
    MemoryCredentialStore store;
    EXPECT_FALSE(store.Get("UserManager.Password"));
    EXPECT_TRUE(store.Set("UserManager.Password", secret));
    EXPECT_EQ(store.Get("UserManager.Password"), std::string(secret));
    EXPECT_TRUE(store.Delete("UserManager.Password"));
    EXPECT_TRUE(store.Delete("UserManager.Password"));
    EXPECT_FALSE(store.Get("UserManager.Password"));

    // The callback forms answer before returning.
    bool answered = false;
    store.Set("UserManager.Password", secret, [&](Status stored) { answered = stored.ok(); });
    EXPECT_TRUE(answered);
    store.Get("UserManager.Password",
              [&](std::optional<std::string> value) { EXPECT_EQ(value, std::string(secret)); });
}

TEST(CredentialStore, SecretNeverReachesAFileInTheClear)
{
    // The key-value store and the log live in the data directory too; make sure both exist.
    ASSERT_TRUE(KeyValueStore::Default().SetString("UserManager.Email", "someone@example.com"));

    MemoryCredentialStore memory;
    ASSERT_TRUE(memory.Set("UserManager.Password", secret));
    EXPECT_EQ(FilesHoldingSecret(), std::vector<std::string>{});

    NoSecretService unavailable;
    LogCapture log(/*echo=*/true); // echo so the log file is written and searched too
    SecretServiceCredentialStore keyring("pibo-test");
    EXPECT_FALSE(keyring.Set("UserManager.Password", secret));
    EXPECT_FALSE(keyring.Set("UserManager.Password", secret));
    EXPECT_FALSE(keyring.Get("UserManager.Password"));
    ASSERT_EQ(log.lines().size(), 1u) << "one line says the credentials are not remembered";
    EXPECT_EQ(log.lines()[0].rfind("SecretServiceCredentialStore: ", 0), 0u);
    EXPECT_EQ(log.lines()[0].find(secret), std::string::npos);
    EXPECT_EQ(FilesHoldingSecret(), std::vector<std::string>{});
}

} // namespace
} // namespace engine
