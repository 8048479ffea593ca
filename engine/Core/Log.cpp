// SPDX-License-Identifier: MIT
#include "engine/Core/Log.h"

#include "engine/Core/Paths.h"

#include <cstdio>
#include <filesystem>
#include <fstream>

namespace engine {
namespace {

// Filters each line by the minimum level, then gives it to the installed sink or, without one, to
// stderr and a log file. The settings and the file are function-local statics, created on first
// use.
Log::Sink& CurrentSink()
{
    static Log::Sink sink;
    return sink;
}

LogLevel& MinimumLevel()
{
    static LogLevel level = LogLevel::Debug;
    return level;
}

std::ofstream& LogFile()
{
    // Opened on first use so that a test which sets XDG_DATA_HOME first gets its own file.
    static std::ofstream file = [] {
        std::filesystem::path directory = Paths::DataDirectory();
        std::error_code error;
        // The error_code form does not throw; if the directory cannot be made, the file fails to
        // open and lines go to stderr alone.
        std::filesystem::create_directories(directory, error);
        return std::ofstream(directory / "pibo.log", std::ios::app);
    }();
    return file;
}

} // namespace

std::string_view ToString(LogLevel level)
{
    switch (level) {
    case LogLevel::Debug: return "debug";
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
    }
    return "info";
}

void Log::Write(LogLevel level, std::string_view line)
{
    if (level < MinimumLevel()) {
        return;
    }
    if (CurrentSink()) {
        CurrentSink()(level, line);
        return;
    }
    WriteToDefaultSink(level, line);
}

void Log::WriteToDefaultSink(LogLevel level, std::string_view line)
{
    // A string_view need not end in a null, so each length is passed as the precision.
    std::fprintf(stderr, "[%.*s] %.*s\n", static_cast<int>(ToString(level).size()), ToString(level).data(),
                 static_cast<int>(line.size()), line.data());
    std::ofstream& file = LogFile();
    if (file) {
        file << '[' << ToString(level) << "] " << line << '\n';
        // Flushed per line, so the last messages survive an abort.
        file.flush();
    }
}

// An empty sink restores the default output.
Log::Sink Log::SetSink(Sink sink)
{
    Sink previous = std::move(CurrentSink());
    CurrentSink() = std::move(sink);
    return previous;
}

void Log::SetMinimumLevel(LogLevel level)
{
    MinimumLevel() = level;
}

} // namespace engine
