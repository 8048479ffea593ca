// SPDX-License-Identifier: MIT
#pragma once

#include "engine/UI/RectTransform.h"

#include <utility>

namespace engine {

// Lays out a UI subtree: first every width (fitters, then groups, from the top down), then every height,
// so a wrapped text's height is measured at the width its group gave it.
class LayoutRebuilder {
public:
    // Rebuilds the layout groups and fitters of rect and everything under it, now. Null does nothing.
    static void ForceRebuildLayoutImmediate(RectTransform* rect);

    // Asks for the layout of the canvas above `changed` to be rebuilt before that canvas is next ray cast
    // or drawn. Everything the layout reads calls it when it changes (rectangles, the hierarchy,
    // activation, texts, groups and fitters); a canvas nothing marked is not laid out again.
    static void MarkLayoutForRebuild(const Transform* changed);
    // Writes a field the layout reads and marks `owner`'s canvas when the value is a new one.
    template <typename V> static void SetLayoutProperty(const Component* owner, V& field, V value)
    {
        if (field == value) {
            return;
        }
        field = std::move(value);
        MarkLayoutForRebuild(owner->transform());
    }

    // What an element asks for along one axis: its layout group's preferred size, else its text's
    // (height wrapped at its current width), else its current size.
    static float PreferredSize(RectTransform* rect, Axis axis);
};

} // namespace engine
