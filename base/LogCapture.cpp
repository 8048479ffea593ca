// SPDX-License-Identifier: MIT
#include "base/LogCapture.h"

namespace engine {

// Swaps in a sink that copies each line Log lets through and puts the earlier sink back on
// destruction, so captures that overlap must end in reverse order.
LogCapture::LogCapture(bool echo)
{
    previous = Log::SetSink([this, echo](LogLevel level, std::string_view line) {
        captured.emplace_back(line);
        if (echo) {
            Log::WriteToDefaultSink(level, line);
        }
    });
}

LogCapture::~LogCapture()
{
    Log::SetSink(std::move(previous));
}

bool LogCapture::Contains(std::string_view fragment) const
{
    for (const std::string& line : captured) {
        if (line.find(fragment) != std::string::npos) {
            return true;
        }
    }
    return false;
}

} // namespace engine
