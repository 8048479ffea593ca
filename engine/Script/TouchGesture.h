// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Core/Math.h"

namespace engine {

// One scripted finger (finger 0, as the mouse) from coming down to being lifted, fed to Input a frame
// at a time: down at from, held still for holdSeconds, moved to `to` over moveSeconds, optionally
// rested there for a frame, then lifted. Times are the game clock, so the gesture lasts as long for
// the game as a finger's would. Positions are screen pixels, origin bottom-left.
class TouchGesture {
public:
    TouchGesture(Vector2 from, Vector2 to, float holdSeconds, float moveSeconds, bool restAtEnd);

    // Call once a frame with the game clock; true from the frame after the lift, when the game has
    // seen it.
    bool Advance(float now);

private:
    enum class Stage { Down, Holding, Moving, Resting, Lifted };

    Vector2 start;
    Vector2 end;
    float hold;
    float move;
    bool rest;
    Stage stage = Stage::Down;
    float stageStart = 0.0f;
};

} // namespace engine
