// SPDX-License-Identifier: MIT
#include "server/Outbox.h"

#include "server/Transaction.h"

#include "base/PrivateFile.h"

#include "base/Log.h"

#include <fmt/chrono.h>
#include <nlohmann/json.hpp>

#include <chrono>

namespace backend {

Outbox::Outbox(std::filesystem::path outboxFile) : file(std::move(outboxFile))
{
}

// Needs no Outbox object and touches neither the file nor the lock. The row shares the fate of the
// caller's transaction, whereas a line appended by Send stays even if that transaction is rolled
// back.
void Outbox::Record(Transaction& transaction, std::string_view to, CodePurpose purpose)
{
    transaction.Prepare("INSERT INTO mails (address, purpose, sent_ms) VALUES (?1, ?2, ?3)")
        .Bind(1, to)
        .Bind(2, NameOf(purpose))
        .Bind(3, std::chrono::duration_cast<std::chrono::milliseconds>(
                     std::chrono::system_clock::now().time_since_epoch())
                     .count())
        .Run();
}

bool Outbox::Send(std::string_view to, CodePurpose purpose, std::string_view code)
{
    // The ordered variant keeps the keys in the order they are set here.
    nlohmann::ordered_json line;
    line["to"] = to;
    line["purpose"] = NameOf(purpose);
    line["code"] = code;
    line["sent"] =
        fmt::format("{:%Y-%m-%dT%H:%M:%SZ}",
                    fmt::gmtime(std::chrono::system_clock::to_time_t(std::chrono::system_clock::now())));
    // Without indentation, and with line breaks inside strings escaped, a message is exactly one
    // line. Invalid UTF-8 is replaced, where the default handler would throw.
    std::string text = line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);

    // Threads sharing this Outbox append one after another, so their lines cannot mix.
    std::lock_guard<std::mutex> guard(lock);
    engine::Status written = engine::PrivateFile::Append(file, text + '\n');
    if (!written) {
        engine::Log::Error("Outbox: {}", written.error());
        return false;
    }
    // The code itself stays out of the log: the outbox stands for the mailbox, the log does not.
    engine::Log::Info("Outbox: mail to {} ({})", to, NameOf(purpose));
    return true;
}

} // namespace backend
