// SPDX-License-Identifier: MIT
#pragma once

#include "base/Result.h"
#include "engine/Core/Subscription.h"
#include "engine/Script/LogWatch.h"
#include "engine/Script/ScriptCommand.h"
#include "engine/Script/ScriptSource.h"
#include "engine/Script/TouchGesture.h"

#include <chrono>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>

namespace engine {

// Plays a script of commands (see ScriptParser) on the running application, one command after another,
// through the same input queue as the window's events, so the game cannot tell a script from a finger.
// Each command is echoed to the log ("Script: 12 tap-text Play as guest"). A command that cannot be read,
// fails or times out logs why, writes a screenshot beside the log and quits the game; failed() then
// tells main to exit with failureExitCode. At the end of the script the game carries on; `quit` ends it.
// Owned by main for the whole run; its hooks go with it.
class Script {
public:
    static constexpr float defaultTimeout = 10.0f;
    static constexpr int failureExitCode = 3;

    struct Options {
        // A file, or "-" for standard input.
        std::string path;
        // The run's --frames limit, so a script cut short by it fails instead of passing; zero: none.
        int frameLimit = 0;
    };

    static Result<std::unique_ptr<Script>> Start(const Options& options);
    ~Script();
    Script(const Script&) = delete;
    Script& operator=(const Script&) = delete;

    bool failed() const { return state == State::Failed; }

private:
    enum class State { Running, Ended, Failed };

    Script(ScriptSource lines, int frames);

    // Once a frame after the updates: moves the current command on, or starts the next one.
    void Step();
    // In the render phase, after the frame is drawn: writes the screenshot a command asked for.
    void Render();
    void OnQuit();

    bool NextCommand();
    void Begin(ScriptCommand command, const std::string& line);
    // True once the current command is done; a failure calls Fail and also ends it.
    bool Advance();
    void Fail(const std::string& why);
    bool TimedOut() const;
    std::optional<Vector2> ScreenPoint(Vector2 windowPoint);

    ScriptSource source;
    int frameLimit;
    LogWatch log;
    Subscription afterFrame;
    Subscription renderHook;
    Subscription quitHook;
    State state = State::Running;
    bool quitting = false;

    std::optional<ScriptCommand> current;
    int currentLine = 0;
    std::optional<TouchGesture> gesture;
    float startedAt = 0.0f;
    std::chrono::steady_clock::time_point deadline;
    int framesLeft = 0;
    std::size_t logScanned = 0;
    bool waitedAFrame = false;

    std::string shotPath;
    std::optional<Status> shotWritten;
};

} // namespace engine
