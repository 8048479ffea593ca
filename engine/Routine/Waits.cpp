// SPDX-License-Identifier: MIT
#include "engine/Routine/Waits.h"

#include "engine/Routine/RoutineTask.h"
#include "engine/Routine/Routines.h"

namespace engine {
namespace {

// Parks the routine by writing the shared part of its task: the handle to resume, the kind of wait
// and the current frame. The task comes back so that a wait can add its own field.
RoutineTask& Suspend(Routine::Handle routine, RoutineTask::Wait wait)
{
    RoutineTask& task = *routine.promise().task;
    task.current = routine;
    task.wait = wait;
    task.suspendedInFrame = Routines::Frame();
    return task;
}

} // namespace

void NextFrame::await_suspend(Routine::Handle routine) const noexcept
{
    Suspend(routine, RoutineTask::Wait::NextFrame);
}

void Seconds::await_suspend(Routine::Handle routine) const noexcept
{
    Suspend(routine, RoutineTask::Wait::GameTime).remaining = seconds;
}

void SecondsRealtime::await_suspend(Routine::Handle routine) const noexcept
{
    // Stored as a due time, not a countdown: 0.5 seconds awaited at real time 10.0 gives 10.5.
    Suspend(routine, RoutineTask::Wait::RealTime).realtimeDue = Routines::Realtime() + seconds;
}

// Not const, because the predicate is moved out of the awaiter into the task.
void Until::await_suspend(Routine::Handle routine) noexcept
{
    Suspend(routine, RoutineTask::Wait::Predicate).predicate = std::move(predicate);
}

} // namespace engine
