// SPDX-License-Identifier: MIT
#include "framework/Menu/ValueFade.h"

#include "engine/App/Time.h"
#include "engine/Core/Numeric.h"
#include "engine/Routine/Routines.h"
#include "engine/Routine/Waits.h"

namespace Orvalis {

namespace {

// Interpolates from a start value read once, so rounding does not build up from step to step;
// parameters are by value because the coroutine outlives the call that starts it.
engine::Routine Run(ValueFade::Target target, float value, float time, std::function<void()> callback)
{
    if (!target.alive()) {
        co_return;
    }
    const float start = target.get();
    float elapsed = 0.0f;
    while (true) {
        // The negated test also ends the fade for a NaN time, and keeps the division below from a
        // zero time.
        if (!(elapsed < time)) {
            target.set(value);
            if (callback) {
                callback();
            }
            co_return;
        }
        // From 1 to 0 over 0.5 s, an elapsed 0.125 s sets 0.75.
        target.set(start + engine::ClampMinThenMax(elapsed / time, 0.0f, 1.0f) * (value - start));
        elapsed += engine::Time::deltaTime();
        co_await engine::NextFrame{};
        if (!target.alive()) {
            co_return;
        }
    }
}

} // namespace

engine::RoutineHandle ValueFade::Start(engine::Component& owner, Target target, float value, float time,
                                       std::function<void()> callback)
{
    return engine::Routines::Start(owner, Run(std::move(target), value, time, std::move(callback)));
}

} // namespace Orvalis
