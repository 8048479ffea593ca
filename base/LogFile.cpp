// SPDX-License-Identifier: MIT
#include "base/LogFile.h"

#include "base/PrivateFile.h"

#include <chrono>
#include <ctime>
#include <fmt/format.h>
#include <unistd.h>

namespace engine {

// Shifts the logs of earlier runs one place along on construction, then writes timestamped lines
// to a fresh file.
LogFile::LogFile(const std::filesystem::path& folder, int runs)
{
    PrivateFile::CreateDirectory(folder);
    // The error_code overloads do not throw, so files that earlier runs never made are simply
    // passed over.
    std::error_code error;
    std::filesystem::remove(RunFile(folder, runs - 1), error);
    // Oldest first, because rename replaces its target: with runs = 5, pibo.4.log is removed, 3
    // becomes 4, and so on until pibo.log becomes pibo.1.log.
    for (int runsAgo = runs - 2; runsAgo >= 0; --runsAgo) {
        std::filesystem::rename(RunFile(folder, runsAgo), RunFile(folder, runsAgo + 1), error);
    }
    out.open(RunFile(folder, 0), std::ios::trunc);
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char zone[8] = {};
    std::strftime(zone, sizeof zone, "%z", &local);
    Write(LogLevel::Info,
          fmt::format("Log: run started at {} {}, process {}", Timestamp(), zone, ::getpid()));
}

void LogFile::Write(LogLevel level, std::string_view line)
{
    if (!out.is_open()) {
        return;
    }
    out << Timestamp() << " [" << ToString(level) << "] " << line << '\n';
    // Lines still in the buffer would be lost if the process crashed.
    out.flush();
}

std::filesystem::path LogFile::RunFile(const std::filesystem::path& folder, int runsAgo)
{
    if (runsAgo == 0) {
        return folder / fileName;
    }
    std::filesystem::path name(fileName);
    return folder / fmt::format("{}.{}{}", name.stem().string(), runsAgo, name.extension().string());
}

std::string LogFile::Timestamp()
{
    auto now = std::chrono::system_clock::now();
    std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    // Taken from the same instant as the seconds, so the two parts agree.
    auto millis =
        std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm local{};
    localtime_r(&seconds, &local);
    char text[32] = {};
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
    return fmt::format("{}.{:03}", text, millis);
}

} // namespace engine
