// SPDX-License-Identifier: MIT
#pragma once

#include "BackendProcess.h"

#include <memory>
#include <string>
#include <vector>

namespace Orvalis::test {

// A fresh pibo-backend for one test or suite, in a directory of its own under the suite's data
// directory, with cheap password hashing. Url("/status") is an address the game can call.
class LiveBackend {
public:
    explicit LiveBackend(const std::string& name, std::vector<std::string> extraArguments = {});

    bool running() const { return process->running(); }
    std::string Url(const std::string& path) const;
    backend::test::BackendProcess& server() { return *process; }

    // Registers and activates an account straight over HTTP (not through the code under test).
    void ActiveAccount(const std::string& email, const std::string& password, const std::string& nickname);

private:
    std::unique_ptr<backend::test::BackendProcess> process;
};

} // namespace Orvalis::test
