// SPDX-License-Identifier: MIT
#pragma once

#include <string_view>

namespace engine {

// A rectangle in screen pixels, origin bottom-left, y up.
struct ScreenRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    struct Point {
        int x = 0;
        int y = 0;
    };

    friend bool operator==(const ScreenRect&, const ScreenRect&) = default;
};

// The screen the game draws on: on the desktop, the part of the window that keeps the game's aspect
// (the window may be wider, with bars at the sides). Positions are pixels of this screen, not of the
// window; origin() is where it lies in the window. The window's owner reports both;
// the safe area is the window minus an inset simulated through PIBO_SAFE_AREA_INSET="top,right,bottom,left"
// (pixels), so notched phone screens can be tried on the desktop.
class Screen {
public:
    static constexpr std::string_view insetVariable = "PIBO_SAFE_AREA_INSET";

    static int width();
    static int height();
    // Called by whoever owns the window, at creation and on every resize.
    static void SetSize(int width, int height);
    // The screen's lower-left corner in the window's pixels; zero unless bars are beside it.
    static ScreenRect::Point origin();
    static void SetOrigin(int x, int y);
    static ScreenRect safeArea();
};

} // namespace engine
