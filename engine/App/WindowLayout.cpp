// SPDX-License-Identifier: MIT
#include "engine/App/WindowLayout.h"

#include <algorithm>

namespace engine {

ScreenRect::Point WindowLayout::FitSize(int usableWidth, int usableHeight)
{
    const int width = std::max(0, std::min(usableWidth, usableHeight * aspectWidth / aspectHeight));
    return {width, width * aspectHeight / aspectWidth};
}

ScreenRect WindowLayout::View(int windowWidth, int windowHeight)
{
    ScreenRect view{0, 0, std::max(windowWidth, 0), std::max(windowHeight, 0)};
    // Wider than the shape: only then are there bars. A taller window is all game, as a tall phone is.
    if (static_cast<long>(view.width) * aspectHeight > static_cast<long>(view.height) * aspectWidth) {
        const int width = view.height * aspectWidth / aspectHeight;
        view.x = (view.width - width) / 2;
        view.width = width;
    }
    return view;
}

} // namespace engine
