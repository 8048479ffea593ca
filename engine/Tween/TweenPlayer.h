// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Tween/Easing.h"
#include "engine/Tween/Tween.h"

#include <functional>
#include <memory>

namespace engine {

enum class LoopType {
    Restart, // each loop runs from the start value again
    Yoyo,    // every second loop runs backwards
};

// Plays one Tween kind over time: delay, duration, easing, loops and the completion callback.
// Owned by the Tweens runner or by the Sequence it was appended to. Playback is by position, so a
// sequence can seek its children and a frame of any length lands on the right value.
class TweenPlayer {
public:
    enum class Step { Running, Finished, TargetGone };

    TweenPlayer(std::unique_ptr<Tween> kind, float duration);

    void SetEasing(Easing value) { easing = std::move(value); }
    void SetDelay(float seconds) { delay = seconds > 0.0f ? seconds : 0.0f; }
    // count < 0 loops for ever; 0 and 1 both play once.
    void SetLoops(int count, LoopType type);
    void SetOnComplete(std::function<void()> callback) { onComplete = std::move(callback); }

    // Shows the tween at `time` seconds after its start (delay included). Finished once time has
    // reached Length(). Runs no callback: the owner decides whether the completion runs.
    Step Goto(double time);
    // Jumps to the end value (the end of one forward pass for endless loops).
    Step GotoEnd();
    // The owner calls it once per finished run: once for a tween of its own, once per pass for a
    // child of a looping sequence.
    void RunCompletion();
    void SetDuration(double seconds) { duration = seconds > 0.0 ? seconds : 0.0; }

    // Delay plus all loops; infinite for endless loops.
    double Length() const;
    bool HasTarget(TweenTarget target) const { return kind->HasTarget(target); }
    bool endless() const { return loops < 0; }

private:
    bool Show(float progress);
    bool Backwards(double loop) const;
    float PassEnd(double loop) const;

    std::unique_ptr<Tween> kind;
    double duration;
    double delay = 0.0;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    Easing easing;
    std::function<void()> onComplete;
    bool begun = false;
    double shownLoop = 0.0;
};

} // namespace engine
