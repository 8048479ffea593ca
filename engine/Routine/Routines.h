// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Routine/Routine.h"
#include "engine/Routine/RoutineHandle.h"

#include <cstdint>
#include <memory>

namespace engine {

class Component;
struct RoutineTask;

// Runs the started routines once per frame, in the application's routine phase (after Update,
// before the tweens), in start order. A routine belongs to the component it was started on and
// stops, at its current await and for good, when that component or its object is destroyed
// (from the Destroy call, not the end of the frame), when the object leaves the active hierarchy
// (even if it is switched on again before the next frame), or by its handle. Disabling only the
// component does not stop it.
class Routines {
public:
    // Runs the routine's first step at once, inside this call, up to its first await. An object
    // that is inactive or being destroyed starts nothing: the routine is dropped with a log line
    // and the handle is empty.
    static RoutineHandle Start(Component& owner, Routine routine);

    // The frame's routine phase.
    static void Update();
    // Drops every routine without resuming it (an application shutting down, a test starting).
    static void Clear();

    // The clock the waits are measured on.
    static std::uint64_t Frame();
    static double Realtime();

private:
    friend class RoutineHandle;
    struct Runner;

    static Runner& State();
    static void JoinFramePhase();
    static RoutineTask* Find(std::uint64_t id);
    static bool Ready(RoutineTask& task, float delta);
    static bool OwnerLets(const RoutineTask& task);
    static void Step(RoutineTask& task);
    static void End(RoutineTask& task);
    static void Sweep();
};

} // namespace engine
