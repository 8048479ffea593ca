// SPDX-License-Identifier: MIT
#pragma once

#include "base/Log.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

namespace engine {

// The log of one run of the game, kept beside the logs of the few runs before it: pibo.log is this
// run's, pibo.1.log the one before, and so on; starting a run drops the oldest. Owned by the log's
// default sink.
class LogFile {
public:
    static constexpr std::string_view fileName = "pibo.log";
    static constexpr int keptRuns = 5;

    // Moves the earlier runs' files one place along, opens a new pibo.log in `folder` (made 0700 when
    // missing) and writes the line that marks this run's start. When the file cannot be opened, writes
    // go nowhere.
    explicit LogFile(const std::filesystem::path& folder, int runs = keptRuns);

    // One line: the local time to the millisecond, the level, the text.
    void Write(LogLevel level, std::string_view line);
    bool isOpen() const { return out.is_open() && out.good(); }

    // The file of the run `runsAgo` runs before this one (0: this run).
    static std::filesystem::path RunFile(const std::filesystem::path& folder, int runsAgo);
    // "2026-12-30 08:45:01.123" in local time.
    static std::string Timestamp();

private:
    std::ofstream out;
};

} // namespace engine
