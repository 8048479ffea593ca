// SPDX-License-Identifier: MIT
#include "engine/Script/TouchGesture.h"

#include "engine/Input/Input.h"

#include <algorithm>

namespace engine {

TouchGesture::TouchGesture(Vector2 from, Vector2 to, float holdSeconds, float moveSeconds, bool restAtEnd)
    : start(from), end(to), hold(holdSeconds), move(moveSeconds), rest(restAtEnd)
{
}

// Runs the stages in order, with each stage's time counted from stageStart. With a hold of 0.2 and
// a move of 0.5, a touch that goes down at 1.0 starts to move at about 1.2, is halfway at 1.45 and
// arrives at 1.7.
bool TouchGesture::Advance(float now)
{
    switch (stage) {
    case Stage::Down:
        Input::InjectTouch(0, TouchPhase::Began, start);
        stage = Stage::Holding;
        stageStart = now;
        return false;
    case Stage::Holding:
        if (now - stageStart < hold) {
            return false;
        }
        // A press in place lifts without sending any Moved.
        if (start == end && move <= 0.0f) {
            Input::InjectTouch(0, TouchPhase::Ended, end);
            stage = Stage::Lifted;
            return false;
        }
        stage = Stage::Moving;
        stageStart = now;
        [[fallthrough]];
    case Stage::Moving: {
        // A move of 0 seconds counts as done at once, which also avoids dividing by zero. The
        // clamp keeps a late frame from overshooting the end.
        const float done = move > 0.0f ? std::clamp((now - stageStart) / move, 0.0f, 1.0f) : 1.0f;
        if (done < 1.0f) {
            Input::InjectTouch(0, TouchPhase::Moved, start + (end - start) * done);
            return false;
        }
        Input::InjectTouch(0, TouchPhase::Moved, end);
        // Resting puts the lift off until the next call, so the finger is seen at its end point
        // for a frame first.
        if (rest) {
            stage = Stage::Resting;
            return false;
        }
        Input::InjectTouch(0, TouchPhase::Ended, end);
        stage = Stage::Lifted;
        return false;
    }
    case Stage::Resting:
        Input::InjectTouch(0, TouchPhase::Ended, end);
        stage = Stage::Lifted;
        return false;
    case Stage::Lifted:
        return true;
    }
    return true;
}

} // namespace engine
