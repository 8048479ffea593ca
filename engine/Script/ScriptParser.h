// SPDX-License-Identifier: MIT
#pragma once

#include "base/Result.h"
#include "engine/Script/ScriptCommand.h"

#include <optional>
#include <string_view>

namespace engine {

// Reads one script line into a command. Blank lines and lines starting with '#' hold none. A text
// argument is the rest of the line; a last word that is a number is the time-out of the commands that
// wait, unless the text is in double quotes ("Level 2" 5). type takes the rest of the line as it stands.
class ScriptParser {
public:
    static Result<std::optional<ScriptCommand>> Parse(std::string_view line);

    // The command's name as a script spells it ("tap-text").
    static std::string_view NameOf(ScriptVerb verb);
};

} // namespace engine
