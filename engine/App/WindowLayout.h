// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Platform/Screen.h"

namespace engine {

// Where a portrait game goes on a desktop: the window's first size on a display, and the part of a
// window of any size that it draws in. Pure arithmetic, in pixels.
class WindowLayout {
public:
    // The game's shape, width over height: a 9:16 phone.
    static constexpr int aspectWidth = 9;
    static constexpr int aspectHeight = 16;

    // The largest size of the game's shape that fits within the usable width and height (the display
    // minus its panels and the window's frame).
    static ScreenRect::Point FitSize(int usableWidth, int usableHeight);
    // The part of a window that the game draws in: all of it, except that a window wider than the
    // game's shape gets bars at the sides and the game keeps its shape in the middle.
    static ScreenRect View(int windowWidth, int windowHeight);
};

} // namespace engine
