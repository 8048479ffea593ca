// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Tween/Easing.h"
#include "engine/Tween/TweenPlayer.h"

#include <cstdint>
#include <functional>

namespace engine {

// Refers to a started tween by id; reads as inactive once the tween has finished, been killed or
// been appended to a sequence. Configure a tween in the call that starts it: the first frame plays
// it after the current phase.
class TweenHandle {
public:
    TweenHandle() = default;
    explicit TweenHandle(std::uint64_t id) : tweenId(id) {}

    TweenHandle& SetEase(Easing easing);
    TweenHandle& SetDelay(float seconds);
    // count < 0 loops for ever (such a tween never completes on its own).
    TweenHandle& SetLoops(int count, LoopType type = LoopType::Restart);
    TweenHandle& OnComplete(std::function<void()> callback);

    // Stops where it is; the completion never runs.
    void Kill();
    // Jumps to the end value and, when asked, runs the completion.
    void Complete(bool withCallback = true);
    bool IsActive() const;
    std::uint64_t id() const { return tweenId; }

private:
    std::uint64_t tweenId = 0;
};

} // namespace engine
