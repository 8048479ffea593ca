// SPDX-License-Identifier: MIT
#pragma once

#include "engine/UI/RectTransform.h"

namespace engine {

// Lays out a UI subtree: first every width (fitters, then groups, from the top down), then every height,
// so a wrapped text's height is measured at the width its group gave it.
class LayoutRebuilder {
public:
    // Rebuilds the layout groups and fitters of rect and everything under it, now. Null does nothing.
    static void ForceRebuildLayoutImmediate(RectTransform* rect);

    // What an element asks for along one axis: its layout group's preferred size, else its text's
    // (height wrapped at its current width), else its current size.
    static float PreferredSize(RectTransform* rect, Axis axis);
};

} // namespace engine
