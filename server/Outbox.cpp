// SPDX-License-Identifier: MIT
#include "server/Outbox.h"

#include "server/PrivateFiles.h"

#include "base/Log.h"

#include <fmt/chrono.h>
#include <nlohmann/json.hpp>

#include <chrono>

namespace backend {

Outbox::Outbox(std::filesystem::path outboxFile) : file(std::move(outboxFile)) {}

bool Outbox::Send(std::string_view to, CodePurpose purpose, std::string_view code)
{
    nlohmann::ordered_json line;
    line["to"] = to;
    line["purpose"] = NameOf(purpose);
    line["code"] = code;
    line["sent"] = fmt::format("{:%Y-%m-%dT%H:%M:%SZ}", fmt::gmtime(std::chrono::system_clock::to_time_t(
                                                            std::chrono::system_clock::now())));
    std::string text = line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);

    std::lock_guard<std::mutex> guard(lock);
    engine::Status written = PrivateFiles::Append(file, text + '\n');
    if (!written) {
        engine::Log::Error("Outbox: {}", written.error());
        return false;
    }
    // The code itself stays out of the log: the outbox stands for the mailbox, the log does not.
    engine::Log::Info("Outbox: mail to {} ({})", to, NameOf(purpose));
    return true;
}

} // namespace backend
