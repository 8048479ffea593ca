// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Routine/RoutineHandle.h"

#include <functional>

namespace engine {
class Component;
}

namespace Orvalis {

// The frame-by-frame fade that menus use for alphas and bars: from the value the target holds at the
// start to `value` over `time` seconds, advancing by each frame's duration, then exactly `value` and
// the callback. The first step runs inside Start, so a time of zero or less sets the value and calls
// back before Start returns. The routine runs on `owner` and ends silently once the target is gone.
class ValueFade {
public:
    struct Target {
        std::function<bool()> alive;
        std::function<float()> get;
        std::function<void(float)> set;
    };

    static engine::RoutineHandle Start(engine::Component& owner, Target target, float value, float time,
                                       std::function<void()> callback);
};

} // namespace Orvalis
