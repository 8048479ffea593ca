// SPDX-License-Identifier: MIT
#include "engine/Tween/Sequence.h"

#include <algorithm>

namespace engine {

void Sequence::Insert(double at, std::unique_ptr<TweenPlayer> child)
{
    if (at < 0.0) {
        at = 0.0;
    }
    if (child->endless()) {
        child->SetLoops(1, LoopType::Restart);
    }
    Extend(at + child->Length());
    lastInsertAt = at;
    children.push_back({at, std::move(child)});
}

void Sequence::Extend(double to)
{
    length = std::max(length, to);
}

bool Sequence::Apply(float t)
{
    double time = std::clamp(static_cast<double>(t), 0.0, 1.0) * length;
    if (time < lastTime) {
        for (Child& child : children) {
            child.finished = false;
        }
    }
    lastTime = time;
    for (Child& child : children) {
        // A child not yet reached keeps still, so that after a loop restarts it cannot overwrite the
        // earlier children that now write the same property; a finished one has written its end.
        if (child.finished || time < child.start) {
            continue;
        }
        TweenPlayer::Step step = child.player->Goto(std::min(time - child.start, child.player->Length()));
        if (step == TweenPlayer::Step::TargetGone) {
            return false;
        }
        if (step == TweenPlayer::Step::Finished) {
            child.finished = true;
            child.player->RunCompletion();
        }
    }
    return true;
}

bool Sequence::HasTarget(TweenTarget target) const
{
    return std::any_of(children.begin(), children.end(),
                       [&](const Child& child) { return child.player->HasTarget(target); });
}

} // namespace engine
