// SPDX-License-Identifier: MIT
#pragma once

#include "base/Result.h"

#include <string>

namespace engine {

// Where a script's lines come from: a file, or standard input for "-". Reading never blocks the frame:
// a line that has not been typed (or piped) yet reads as Pending, so a person or a test harness can
// feed the game one command at a time. Owns the file it opened.
class ScriptSource {
public:
    enum class Next { Line, Pending, End };

    static Result<ScriptSource> Open(const std::string& path);
    ScriptSource(ScriptSource&& other) noexcept;
    ScriptSource& operator=(ScriptSource&& other) noexcept;
    ScriptSource(const ScriptSource&) = delete;
    ScriptSource& operator=(const ScriptSource&) = delete;
    ~ScriptSource();

    // On Line, line holds the next line without its end; lineNumber() counts from 1.
    Next Read(std::string& line);
    int lineNumber() const { return lines; }
    // Why reading ended early; empty at a plain end of input.
    const std::string& error() const { return failure; }

private:
    ScriptSource(int descriptor, bool owned) : fd(descriptor), ownsFd(owned) {}
    void Close();

    int fd = -1;
    bool ownsFd = false;
    bool ended = false;
    std::string buffer;
    std::string failure;
    int lines = 0;
};

} // namespace engine
