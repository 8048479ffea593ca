// SPDX-License-Identifier: MIT
#include "BackendTest.h"

#include "PostgresCluster.h"

#include <cstdlib>
#include <nlohmann/json.hpp>

namespace backend::test {

// Gives each test a server of its own and the account steps that lead to a token. The directory
// comes from the suite and test names and is emptied here, so the server never meets files of an
// earlier run, while Restart reuses it as it stands. The helpers talk to whichever server the
// fixture holds at that moment and build on each other: an account must be registered before Login
// or SendCode can succeed, and ActiveAccount runs all three before it activates.
void BackendTest::SetUp()
{
    const char* base = std::getenv("XDG_DATA_HOME");
    const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
    directory =
        std::filesystem::path(base != nullptr ? base : std::filesystem::temp_directory_path().string()) /
        "backend" / (std::string(info->test_suite_name()) + "." + info->name());
    std::filesystem::remove_all(directory);
    // After a skip server is still null; GoogleTest then leaves out the test body, which would
    // dereference it.
    if (BackendProcess::OnPostgres() && PostgresCluster::Shared() == nullptr) {
        GTEST_SKIP() << "the suite runs on PostgreSQL, which cannot run here: "
                     << PostgresCluster::Unavailable();
    }
    server = std::make_unique<BackendProcess>(directory, ServerArguments());
    ASSERT_TRUE(server->running()) << "pibo-backend did not start: " << BackendProcess::Executable();
}

void BackendTest::Restart(std::vector<std::string> extraArguments)
{
    // The old server has to be gone before the new one opens the same store. Assigning without
    // this reset would construct the new process first and stop the old one afterwards.
    server.reset();
    server = std::make_unique<BackendProcess>(directory, std::move(extraArguments));
    ASSERT_TRUE(server->running());
}

void BackendTest::Register(const std::string& email, const std::string& password)
{
    std::string nickname = email.substr(0, email.find('@'));
    Reply reply =
        server->Post("/user/register", {{"nickname", nickname}, {"email", email}, {"password", password}});
    // A fatal failure returns from this helper only, so ActiveAccount still goes on to Login and
    // the later steps.
    ASSERT_TRUE(reply.success) << email << ": " << reply.message;
}

std::string BackendTest::Login(const std::string& email, const std::string& password)
{
    Reply reply = server->Post("/user/login", {{"email", email}, {"password", password}});
    return reply.success ? reply.Data().value("token", "") : "";
}

std::string BackendTest::SendCode(const std::string& email)
{
    Reply reply = server->Post("/user/sendcode", {{"email", email}});
    // ASSERT_TRUE returns without a value and so cannot be used in a function that returns a
    // string.
    EXPECT_TRUE(reply.success) << email << ": " << reply.message;
    return server->LastCodeFor(email);
}

std::string BackendTest::ActiveAccount(const std::string& email, const std::string& password)
{
    Register(email, password);
    std::string token = Login(email, password);
    std::string code = SendCode(email);
    Reply activated = server->Post("/user/activate", {{"token", token}, {"code", code}});
    EXPECT_TRUE(activated.success) << activated.message;
    // This token was issued before the activation, so callers depend on it staying valid once the
    // account is active.
    return token;
}

} // namespace backend::test
