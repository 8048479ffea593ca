// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Tween/TweenTarget.h"

namespace engine {

// One tween kind: animates one property of one target. A TweenPlayer owns it and drives it with
// eased progress; the kind only reads the start value and writes values.
class Tween {
public:
    virtual ~Tween() = default;

    // Reads the start value, once, when the tween's delay is over. False when the target is gone.
    virtual bool Begin() = 0;
    // Writes the value at eased progress t: 0 is the start value, exactly 1 the end value; back and
    // elastic easings overshoot past either. False when the target is gone.
    virtual bool Apply(float t) = 0;
    virtual bool HasTarget(TweenTarget target) const = 0;
};

} // namespace engine
