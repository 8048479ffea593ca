// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Core/Math.h"

#include <string>

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// One finger as seen in the current frame. Positions are screen pixels, origin bottom-left, y up.
// A touch keeps its fingerId from Began to Ended/Canceled; the mouse is always finger 0.
struct Touch {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    Vector2 position{0.0f, 0.0f};
    // Movement since the previous frame; zero in the frame the touch began.
    Vector2 deltaPosition{0.0f, 0.0f};
};

// Keyboard entry for the focused text field, in the order it was typed this frame.
enum class TextEditKind { Insert, Backspace, Submit };

struct TextEdit {
    TextEditKind kind = TextEditKind::Insert;
    std::string text; // UTF-8; only for Insert
};

} // namespace engine
