// SPDX-License-Identifier: MIT
#pragma once

#include "base/Log.h"

#include <string>
#include <vector>

namespace engine {

// Collects log lines while it lives, for tests that assert on diagnostics. Restores the previous sink
// when destroyed. Lines are also forwarded to the default sink when `echo` is set.
class LogCapture {
public:
    explicit LogCapture(bool echo = false);
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<std::string>& lines() const { return captured; }
    bool Contains(std::string_view fragment) const;
    void Clear() { captured.clear(); }

private:
    std::vector<std::string> captured;
    Log::Sink previous;
};

} // namespace engine
