// SPDX-License-Identifier: MIT
#pragma once

#include <fmt/format.h>

#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Debug, Info, Warning, Error };

// The one logging interface. Lines are plain text; by convention they begin with the class name and a
// colon ("GameManager: Saving..."). Tokens, passwords, codes and reply bodies never go through here.
// The default sink writes each line with its time to stderr and to this run's LogFile in the data
// directory; tests swap the sink.
class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    template <typename... Args> static void Debug(fmt::format_string<Args...> format, Args&&... args)
    {
        Write(LogLevel::Debug, fmt::format(format, std::forward<Args>(args)...));
    }
    template <typename... Args> static void Info(fmt::format_string<Args...> format, Args&&... args)
    {
        Write(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
    }
    template <typename... Args> static void Warning(fmt::format_string<Args...> format, Args&&... args)
    {
        Write(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
    }
    template <typename... Args> static void Error(fmt::format_string<Args...> format, Args&&... args)
    {
        Write(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
    }

    static void Write(LogLevel level, std::string_view line);

    // Replaces the sink and returns the previous one so a caller can restore it. An empty sink
    // restores the default one.
    static Sink SetSink(Sink sink);
    static void WriteToDefaultSink(LogLevel level, std::string_view line);
    static void SetMinimumLevel(LogLevel level);
};

std::string_view ToString(LogLevel level);

} // namespace engine
