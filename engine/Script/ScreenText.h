// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Core/Math.h"

#include <optional>
#include <string_view>

namespace engine {

// How far a text is from being seen, best first when several show the same words.
enum class TextPresence { Shown, Covered, Fading, Absent };

// Looks for a text a player can see on the screen canvases, by what it shows (its content, or the
// content as its style shows it, upper-cased for instance). Reads the scene as it stands; main thread.
class ScreenText {
public:
    // Shown: a live text with a visible colour, inside the screen, under groups that have faded in
    // fully, and not under anything that takes touches above it (a dialog, or one still fading out).
    // Otherwise the nearest miss among the texts that show these words.
    static TextPresence Presence(std::string_view text);

    // Where to tap the control that shows text: the centre of the topmost control that takes the
    // touch there (no other graphic covers it) and is interactable. Screen pixels, origin bottom-left.
    // Nothing while the text is not shown, or shown only where no live control would take a tap.
    static std::optional<Vector2> TapPoint(std::string_view text);
};

} // namespace engine
