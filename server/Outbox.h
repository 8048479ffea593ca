// SPDX-License-Identifier: MIT
#pragma once

#include "server/CodeService.h"

#include <filesystem>
#include <mutex>
#include <string_view>

namespace backend {

class Transaction;

// Stands in for sending e-mail: each message is appended to the outbox file (mode 0600) as one JSON line
// {"to", "purpose", "code", "sent"}. That is the only place a code appears, since it is the e-mail
// itself; the log names only the address and the purpose.
class Outbox {
public:
    explicit Outbox(std::filesystem::path file);

    // Notes the mail in the database, in the transaction that made its code, so that every server sharing
    // the database sees what was sent to whom; the code stays out of it.
    static void Record(Transaction& transaction, std::string_view to, CodePurpose purpose);

    // False when the message could not be written; the code is then undelivered.
    bool Send(std::string_view to, CodePurpose purpose, std::string_view code);

private:
    std::filesystem::path file;
    std::mutex lock;
};

} // namespace backend
