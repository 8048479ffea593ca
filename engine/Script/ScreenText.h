// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Core/Math.h"

#include <optional>
#include <string_view>

namespace engine {

// Looks for a text a player can see on the screen canvases, by what it shows (its content, or the
// content as its style shows it, upper-cased for instance). Reads the scene as it stands; main thread.
class ScreenText {
public:
    // Whether some live text with a visible colour, under groups that have faded in fully, shows text
    // inside the screen.
    static bool IsShown(std::string_view text);

    // Where to tap the control that shows text: the centre of the topmost control that takes the
    // touch there (no other graphic covers it) and is interactable. Screen pixels, origin bottom-left.
    // Nothing while the text is not shown, or shown only where no live control would take a tap.
    static std::optional<Vector2> TapPoint(std::string_view text);
};

} // namespace engine
