// SPDX-License-Identifier: MIT
#include "base/Log.h"

#include "base/LogFile.h"
#include "base/Paths.h"

#include <cstdio>

namespace engine {
namespace {

// Drops lines below a minimum level, then hands the rest to the installed sink or, when there is
// none, to stderr and the run's log file. Sink, level and file are function-local statics, so each
// is built on first use and logging works even from another file's static initialiser.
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

LogFile& RunLog()
{
    // Opened on first use so that a test which sets XDG_DATA_HOME first gets its own file.
    static LogFile file(Paths::DataDirectory());
    return file;
}

} // namespace

std::string_view ToString(LogLevel level)
{
    switch (level) {
    case LogLevel::Debug:
        return "debug";
    case LogLevel::Info:
        return "info";
    case LogLevel::Warning:
        return "warning";
    case LogLevel::Error:
        return "error";
    }
    return "info";
}

void Log::Write(LogLevel level, std::string_view line)
{
    // Levels compare in declaration order: a minimum of Warning drops Debug and Info.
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
    std::string time = LogFile::Timestamp();
    // A string_view need not end in a null, so its length is passed as the precision.
    std::fprintf(stderr, "%s [%.*s] %.*s\n", time.c_str(), static_cast<int>(ToString(level).size()),
                 ToString(level).data(), static_cast<int>(line.size()), line.data());
    RunLog().Write(level, line);
}

Log::Sink Log::SetSink(Sink sink)
{
    // The move leaves the stored sink unspecified until the next line assigns it.
    Sink previous = std::move(CurrentSink());
    CurrentSink() = std::move(sink);
    return previous;
}

void Log::SetMinimumLevel(LogLevel level)
{
    MinimumLevel() = level;
}

} // namespace engine
