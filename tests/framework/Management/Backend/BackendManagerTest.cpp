// SPDX-License-Identifier: MIT
#include "framework/Management/Backend/BackendManager.h"

#include "engine/Scene/SceneManager.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace Orvalis {
namespace {

// Every address of a record, in field order.
std::vector<std::string> Addresses(const BackendData& data)
{
    std::vector<std::string> all;
    // The fold over the comma operator visits the member pointers from left to right, so a field
    // added to BackendData::fields is covered by the tests without a change here.
    std::apply([&](const auto&... field) { (all.push_back(data.*(field.member)), ...); },
               BackendData::fields);
    return all;
}

// The chosen server and the environment variable are both process-wide, so each test starts and
// ends with neither set.
class BackendManagerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine::SceneManager::Reset();
        // Must come before ChooseServer, which falls back on this variable when it is given no
        // command line value.
        unsetenv("PIBO_BACKEND");
        ASSERT_TRUE(BackendManager::ChooseServer(std::nullopt));
    }
    void TearDown() override
    {
        unsetenv("PIBO_BACKEND");
        (void)BackendManager::ChooseServer(std::nullopt);
        engine::SceneManager::Reset();
    }
};

TEST_F(BackendManagerTest, ShippedAddressesAreTheLocalBackendsOperations)
{
    const BackendData& data = BackendManager::instance()->data();
    for (const std::string& address : Addresses(data)) {
        // The slash at the end is part of the prefix, so a longer port number could not pass as
        // the right one.
        EXPECT_EQ(address.rfind("http://127.0.0.1:8787/", 0), 0u) << address;
    }
    EXPECT_EQ(data.status, "http://127.0.0.1:8787/status");
    EXPECT_EQ(data.userLoginGuest, "http://127.0.0.1:8787/user/guest");
    EXPECT_EQ(data.storageSave, "http://127.0.0.1:8787/storage/save");
    // Compares the addresses of the two objects, not their contents.
    EXPECT_EQ(&BackendManager::instance()->data(), &data) << "built once and kept";
}

TEST_F(BackendManagerTest, ChosenServerRepointsEveryAddressKeepingItsPath)
{
    struct Case {
        std::optional<std::string> commandLine;
        std::optional<std::string> environment;
        std::string status;
    };
    // In order: a command line value alone; an environment value whose closing slash must not be
    // doubled; a command line value that wins over the environment and keeps its own path prefix;
    // and neither, which brings back the shipped server.
    const Case cases[] = {
        {"http://127.0.0.1:9100", std::nullopt, "http://127.0.0.1:9100/status"},
        {std::nullopt, "http://localhost:9200/", "http://localhost:9200/status"},
        {"https://pibo.example.org/api/", "http://127.0.0.1:9300", "https://pibo.example.org/api/status"},
        {std::nullopt, std::nullopt, "http://127.0.0.1:8787/status"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status);
        // The addresses are built once and then kept, so the manager must be made anew to pick up
        // this case's server.
        engine::SceneManager::Reset();
        if (c.environment) {
            // The last argument lets the value replace one that is already set.
            setenv("PIBO_BACKEND", c.environment->c_str(), 1);
        } else {
            unsetenv("PIBO_BACKEND");
        }
        ASSERT_TRUE(BackendManager::ChooseServer(
            c.commandLine ? std::optional<std::string_view>(*c.commandLine) : std::nullopt));
        const BackendData& data = BackendManager::instance()->data();
        EXPECT_EQ(data.status, c.status);
        // Cutting the 7 characters of "/status" leaves the server with its path prefix, as in
        // ".../api/status" to ".../api".
        const std::string origin = c.status.substr(0, c.status.size() - std::string("/status").size());
        EXPECT_EQ(data.userUpdatePassword, origin + "/user/update/password");
        for (const std::string& address : Addresses(data)) {
            // Covers the whole record, so a field still pointing at another server fails.
            EXPECT_EQ(address.rfind(origin + "/", 0), 0u) << address;
        }
    }
}

TEST_F(BackendManagerTest, ServerChoiceThatIsNoSafeAddressIsRefused)
{
    // Among these are plain http to a host that is not this machine, a missing scheme, another
    // scheme and an address with a query.
    const char* refused[] = {"http://192.0.2.10:8787", "127.0.0.1:8787", "ftp://127.0.0.1", "",
                             "http://127.0.0.1:1/?a=b"};
    for (const char* origin : refused) {
        SCOPED_TRACE(origin);
        engine::Status chosen = BackendManager::ChooseServer(std::string_view(origin));
        EXPECT_FALSE(chosen);
        // The message names the source of the refused value, here the option and below the
        // variable, so the user knows which to correct.
        EXPECT_NE(chosen.error().find("--backend"), std::string::npos) << chosen.error();
        // A refused value is not kept.
        EXPECT_FALSE(BackendManager::chosenServer().has_value());
    }
    // No command line value is given this time, so the variable is the one judged. TearDown
    // removes it again.
    setenv("PIBO_BACKEND", "http://192.0.2.10:8787", 1);
    engine::Status fromEnvironment = BackendManager::ChooseServer(std::nullopt);
    EXPECT_FALSE(fromEnvironment);
    EXPECT_NE(fromEnvironment.error().find("PIBO_BACKEND"), std::string::npos) << fromEnvironment.error();
}

} // namespace
} // namespace Orvalis
