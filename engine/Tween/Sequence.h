// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Tween/Tween.h"
#include "engine/Tween/TweenPlayer.h"

#include <memory>
#include <vector>

namespace engine {

// A tween made of other tweens placed on one time line. Its targets are its children's targets, so
// killing or completing any of them acts on the whole sequence; if any child's target is gone the
// sequence ends silently. Children run their own completions each time a pass finishes them.
class Sequence : public Tween {
public:
    // Places a child at `at` seconds from the sequence's start. An endless child plays once here.
    void Insert(double at, std::unique_ptr<TweenPlayer> child);
    // The end of the last child placed, where the next appended child starts.
    double end() const { return length; }
    double lastStart() const { return lastInsertAt; }
    // Makes the sequence at least this long (an interval at the end).
    void Extend(double to);

    bool Begin() override { return true; }
    bool Apply(float t) override;
    bool HasTarget(TweenTarget target) const override;

private:
    struct Child {
        double start;
        std::unique_ptr<TweenPlayer> player;
        bool finished = false; // in the current pass
    };

    std::vector<Child> children;
    double length = 0.0;
    double lastInsertAt = 0.0;
    double lastTime = 0.0;
};

} // namespace engine
