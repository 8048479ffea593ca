// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Core/Math.h"

#include <optional>
#include <string>

namespace engine {

enum class ScriptVerb {
    Tap,
    Press,
    Swipe,
    Drag,
    TapText,
    Type,
    Key,
    Wait,
    WaitFrames,
    WaitText,
    WaitLog,
    Shot,
    Quit
};

// The keys a script can press, as a keyboard (or a phone's back button, for Escape) sends them.
enum class ScriptKey { Return, Backspace, Escape };

// One line of a script, read by ScriptParser and played by Script. Points are window pixels with the
// origin at the top-left corner, as a person reads them off a screenshot.
struct ScriptCommand {
    ScriptVerb verb = ScriptVerb::Quit;
    Vector2 from{0.0f, 0.0f};
    Vector2 to{0.0f, 0.0f};
    // How long a press is held, a swipe or drag moves, or a wait lasts.
    float seconds = 0.0f;
    int frames = 0;
    // The shown text (tap-text, wait-text), the typed text, the log pattern (wait-log) or the file (shot).
    std::string text;
    ScriptKey key = ScriptKey::Return;
    // For the commands that wait on the screen or the log; unset takes Script's default.
    std::optional<float> timeout;
};

} // namespace engine
