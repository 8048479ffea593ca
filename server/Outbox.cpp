// SPDX-License-Identifier: MIT
#include "server/Outbox.h"

#include "engine/Core/Log.h"

#include <fmt/chrono.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <fstream>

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
    std::ofstream out(file, std::ios::app | std::ios::binary);
    out << text << '\n';
    out.flush();
    if (!out) {
        engine::Log::Error("Outbox: cannot write to {}", file.string());
        return false;
    }
    engine::Log::Info("Outbox: mail to {} ({}), code {}", to, NameOf(purpose), code);
    return true;
}

} // namespace backend
