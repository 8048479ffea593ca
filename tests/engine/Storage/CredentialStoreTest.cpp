// SPDX-License-Identifier: MIT
#include "engine/Storage/MemoryCredentialStore.h"
#include "engine/Storage/SecretServiceCredentialStore.h"

#include "engine/Core/LogCapture.h"
#include "engine/Core/Paths.h"
#include "engine/Storage/KeyValueStore.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>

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

TEST(MemoryCredentialStore, SetsGetsAndDeletes)
{
    MemoryCredentialStore store;
    EXPECT_FALSE(store.Get("UserManager.Password"));
    EXPECT_TRUE(store.Set("UserManager.Password", secret));
    EXPECT_EQ(store.Get("UserManager.Password"), std::string(secret));
    EXPECT_TRUE(store.Delete("UserManager.Password"));
    EXPECT_TRUE(store.Delete("UserManager.Password"));
    EXPECT_FALSE(store.Get("UserManager.Password"));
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
