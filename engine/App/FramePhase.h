// SPDX-License-Identifier: MIT
#pragma once

namespace engine {

// The frame, in order. Hooks of a phase run in the order they were added; where components take part,
// their hooks run first (FixedUpdate before the FixedStep hooks of each step, Update before the Update
// hooks, LateUpdate before the LateUpdate hooks). After Render, objects destroyed during the frame are
// freed.
enum class FramePhase {
    Input,     // read the platform's input; queued main-thread work and scene loads follow it
    FixedStep, // once per 1/50 s of game time that has passed (physics)
    Update,
    Routines,
    Tweens,
    LateUpdate,
    AfterFrame, // after this frame's updates, before drawing
    Render,     // the window is cleared just before these hooks run
};

} // namespace engine
