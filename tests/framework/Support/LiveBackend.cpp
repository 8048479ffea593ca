// SPDX-License-Identifier: MIT
#include "tests/framework/Support/LiveBackend.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>

namespace Orvalis::test {

// Starts a backend process on a directory cleared for it, builds loopback addresses from the
// process's port, and sets up accounts through the same process with plain HTTP requests.
LiveBackend::LiveBackend(const std::string& name, std::vector<std::string> extraArguments)
{
    const char* base = std::getenv("XDG_DATA_HOME");
    std::filesystem::path directory =
        std::filesystem::path(base != nullptr ? base : std::filesystem::temp_directory_path().string()) /
        "backend" / name;
    // Instances alive at the same time need different names, since this would delete the other
    // one's data.
    std::filesystem::remove_all(directory);
    process = std::make_unique<backend::test::BackendProcess>(directory, std::move(extraArguments));
}

std::string LiveBackend::Url(const std::string& path) const
{
    return "http://127.0.0.1:" + std::to_string(process->port()) + path;
}

void LiveBackend::ActiveAccount(const std::string& email, const std::string& password,
                                const std::string& nickname)
{
    backend::test::Reply registered =
        process->Post("/user/register", {{"nickname", nickname}, {"email", email}, {"password", password}});
    // A failed ASSERT_TRUE returns from this function only; the calling test runs on unless it
    // checks for a fatal failure.
    ASSERT_TRUE(registered.success) << registered.message;
    backend::test::Reply login = process->Post("/user/login", {{"email", email}, {"password", password}});
    ASSERT_TRUE(login.success) << login.message;
    // Activation takes the login's token and the mailed code, so both requests must come before
    // it.
    process->Post("/user/sendcode", {{"email", email}});
    backend::test::Reply activated =
        process->Post("/user/activate",
                      {{"token", login.Data().value("token", "")}, {"code", process->LastCodeFor(email)}});
    ASSERT_TRUE(activated.success) << activated.message;
}

} // namespace Orvalis::test
