// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Routine/Routine.h"
#include "engine/Scene/Handle.h"

#include <cstdint>
#include <functional>

namespace engine {

class Component;

// The scheduler's record of one started routine: the outermost coroutine, the innermost one that
// is suspended (an awaited routine runs inside its caller), and what it waits for. Owned by
// Routines; promises point at it for as long as their frames live.
struct RoutineTask {
    enum class Wait { None, NextFrame, GameTime, RealTime, Predicate };

    std::uint64_t id = 0;
    Handle<Component> owner;
    std::uint32_t ownerDeactivations = 0; // the owner object's count when the routine started
    Routine::Handle root;                 // destroyed by the scheduler, taking any awaited routine with it
    Routine::Handle current;
    Wait wait = Wait::None;
    std::uint64_t suspendedInFrame = 0; // never resumed in this frame
    double remaining = 0.0;             // game seconds still to wait
    double realtimeDue = 0.0;           // real time at which the wait ends
    std::function<bool()> predicate;
    bool failed = false;  // a step threw
    bool running = false; // inside a step: stopping waits for the step to return
    bool stopAsked = false;
    bool finished = false;
};

} // namespace engine
