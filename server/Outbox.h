// SPDX-License-Identifier: MIT
#pragma once

#include "server/CodeService.h"

#include <filesystem>
#include <mutex>
#include <string_view>

namespace backend {

// Stands in for sending e-mail: each message is appended to the outbox file as one JSON line
// {"to", "purpose", "code", "sent"} and written to the log. These are the only places a code appears,
// since they are the e-mail itself.
class Outbox {
public:
    explicit Outbox(std::filesystem::path file);

    // False when the message could not be written; the code is then undelivered.
    bool Send(std::string_view to, CodePurpose purpose, std::string_view code);

private:
    std::filesystem::path file;
    std::mutex lock;
};

} // namespace backend
