// SPDX-License-Identifier: MIT
#include "engine/Tween/TweenPlayer.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {
namespace {

// Frame deltas are floats summed over many frames; without this slack a tween whose duration is a
// whole number of frames could end one frame late.
constexpr double timeTolerance = 1e-5;

} // namespace

TweenPlayer::TweenPlayer(std::unique_ptr<Tween> tweenKind, float seconds)
    : kind(std::move(tweenKind)), duration(seconds > 0.0f ? seconds : 0.0)
{
}

void TweenPlayer::SetLoops(int count, LoopType type)
{
    loops = count == 0 ? 1 : count;
    loopType = type;
}

double TweenPlayer::Length() const
{
    if (loops < 0) {
        return std::numeric_limits<double>::infinity();
    }
    return delay + duration * loops;
}

TweenPlayer::Step TweenPlayer::Goto(double time)
{
    if (time + timeTolerance < delay && !begun) {
        return Step::Running;
    }
    double local = time - delay;
    if (local < 0.0) {
        local = 0.0;
    }
    // A zero-length tween has nothing to play, looped or not.
    if (duration <= 0.0 || (loops >= 0 && local + timeTolerance >= duration * loops)) {
        return GotoEnd();
    }
    // The slack again: a loop boundary reached within it starts the next loop.
    double loop = std::floor((local + timeTolerance) / duration);
    if (begun && loop > shownLoop) {
        // Close the pass the frame skipped past, so a looping sequence finishes its last children.
        if (!Show(PassEnd(shownLoop))) {
            return Step::TargetGone;
        }
    }
    shownLoop = loop;
    float progress = static_cast<float>(std::clamp((local - loop * duration) / duration, 0.0, 1.0));
    if (Backwards(loop)) {
        progress = 1.0f - progress;
    }
    return Show(progress) ? Step::Running : Step::TargetGone;
}

bool TweenPlayer::Backwards(double loop) const
{
    return loopType == LoopType::Yoyo && std::fmod(loop, 2.0) == 1.0;
}

float TweenPlayer::PassEnd(double loop) const
{
    return Backwards(loop) ? 0.0f : 1.0f;
}

TweenPlayer::Step TweenPlayer::GotoEnd()
{
    // An even number of yoyo passes ends back at the start; an endless tween ends a forward pass.
    return Show(PassEnd(loops > 0 ? loops - 1 : 0)) ? Step::Finished : Step::TargetGone;
}

void TweenPlayer::RunCompletion()
{
    // A copy, because the callback may start tweens or kill this one, freeing the player under it.
    std::function<void()> callback = onComplete;
    if (callback) {
        callback();
    }
}

bool TweenPlayer::Show(float progress)
{
    if (!begun) {
        if (!kind->Begin()) {
            return false;
        }
        begun = true;
    }
    return kind->Apply(easing.Evaluate(progress));
}

} // namespace engine
