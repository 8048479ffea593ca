// SPDX-License-Identifier: MIT
#pragma once

#include "BackendProcess.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace backend::test {

// Starts a fresh pibo-backend for each test, in a directory of the test's own, and offers the account
// steps most tests begin with.
class BackendTest : public ::testing::Test {
protected:
    void SetUp() override;

    // Extra command-line options for the server of this fixture.
    virtual std::vector<std::string> ServerArguments() const { return {}; }

    // Restarts the server on the same data file and outbox.
    void Restart(std::vector<std::string> extraArguments = {});

    // Registers an account (nickname from the e-mail's local part) and returns nothing; fails the test on
    // refusal.
    void Register(const std::string& email, const std::string& password = "Secret123");
    // Logs in and returns the token, or empty on refusal.
    std::string Login(const std::string& email, const std::string& password = "Secret123");
    // Asks for a code for the address and returns the one mailed.
    std::string SendCode(const std::string& email);
    // Registers, logs in, activates with the mailed code and returns the token of the active account.
    std::string ActiveAccount(const std::string& email, const std::string& password = "Secret123");

    std::filesystem::path directory;
    std::unique_ptr<BackendProcess> server;
};

} // namespace backend::test
