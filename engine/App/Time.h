// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

namespace engine {

// The frame clock, in seconds. Written only by Application; read by everyone. Inside a fixed step,
// deltaTime() is the fixed step. The game never scales time, so scaled and unscaled deltas agree.
class Time {
public:
    static float deltaTime() { return inFixedStep ? fixedStep : frameDelta; }
    static float unscaledDeltaTime() { return deltaTime(); }
    // Game time since start-up: the sum of the frame deltas.
    static float time() { return running; }
    // Wall-clock seconds since start-up; on the manual clock, the sum of the stepped deltas.
    static double realtimeSinceStartup() { return realtime; }
    static float fixedDeltaTime() { return fixedStep; }
    static std::int64_t frameCount() { return frames; }

private:
    friend class Application;

    static inline float frameDelta = 0.0f;
    static inline float running = 0.0f;
    static inline double realtime = 0.0;
    static inline float fixedStep = 1.0f / 50.0f;
    static inline std::int64_t frames = 0;
    static inline bool inFixedStep = false;
};

} // namespace engine
