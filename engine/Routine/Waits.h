// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Routine/Routine.h"

#include <functional>

namespace engine {

// What a routine awaits. Every wait lasts at least until the next frame's routine phase, so a loop
// around any of them can never spin inside one frame.

// Resumes in the next frame's routine phase.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle routine) const noexcept;
    void await_resume() const noexcept {}
};

// Resumes in the first routine phase by which this many seconds of game time (scaled) have passed,
// counting from the frame after the await. Zero or less waits one frame.
struct Seconds {
    float seconds = 0.0f;

    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle routine) const noexcept;
    void await_resume() const noexcept {}
};

// Like Seconds, in real time: a paused or slowed game clock does not stretch it.
struct SecondsRealtime {
    float seconds = 0.0f;

    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle routine) const noexcept;
    void await_resume() const noexcept {}
};

// Resumes in the first routine phase, from the next frame on, in which the predicate holds. The
// predicate runs once per frame; like the routine, it should read the world through handles.
struct Until {
    std::function<bool()> predicate;

    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle routine) noexcept;
    void await_resume() const noexcept {}
};

} // namespace engine
