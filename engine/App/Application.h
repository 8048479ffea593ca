// SPDX-License-Identifier: MIT
#pragma once

#include "engine/App/FramePhase.h"
#include "engine/Core/Event.h"
#include "engine/Core/Subscription.h"

#include <functional>
#include <string>

union SDL_Event;

namespace engine {

class Window;

// The frame loop and the application's life: input, fixed steps at 50 Hz, Update, routines, tweens,
// LateUpdate, after-frame callbacks, render, then freeing what was destroyed. Other modules plug into
// their phase with AddPhaseHook, so this module depends on none of them. One per process; every member
// is static. Run drives a real window; tests drive the same frame with StepFrame, no sleeping, no window.
class Application {
public:
    struct RunOptions {
        // Quit cleanly after this many frames; zero runs until Quit or the window is closed.
        int frames = 0;
        // Write the last frame to this PNG when quitting; empty writes nothing.
        std::string screenshotPath;
        std::string title = "Pibo";
        int width = 540;
        int height = 960;
    };

    // Opens the window and runs frames until quit. Returns the process exit code (non-zero when the
    // window could not be opened or the screenshot could not be written).
    static int Run(const RunOptions& options);

    // The manual clock: one frame of deltaSeconds of game and real time. Does nothing once quit.
    static void StepFrame(float deltaSeconds);
    // Stops early when a frame quits.
    static void StepFrames(int count, float deltaSeconds);

    // The hooks stay for as long as the Subscription lives.
    [[nodiscard]] static Subscription AddPhaseHook(FramePhase phase, std::function<void()> hook);
    // Runs once, after this frame's updates (or the next frame's, when called after that point).
    static void CallAfterFrame(std::function<void()> callback);

    // Ends the loop at the end of the current frame; the quit hooks run once, then every scene is torn
    // down (OnDisable, OnDestroy).
    static void Quit();
    static bool isQuitting() { return quitRequested; }
    // Run before anything is torn down, in the order added (a pending save is written here).
    [[nodiscard]] static Subscription AddQuitHook(std::function<void()> hook);

    // Frames per second the loop is held to; zero or less runs as fast as it can.
    static int targetFrameRate() { return frameRateCap; }
    static void targetFrameRate(int value) { frameRateCap = value; }

    // The platform's pause notice (the application went to the background or came back). Every live
    // component hears OnApplicationPause once per change.
    static void Pause(bool paused);
    static bool isPaused() { return pausedState; }

    // Null on the manual clock.
    static Window* window() { return mainWindow; }
    // Every event of the window, raised at the start of the Input phase. It exists before Run opens the
    // window, so input can subscribe at start-up.
    static Event<const SDL_Event&>& platformEvents();

    // Back to a fresh start for the next test: clock at zero, no quit, scenes torn down, one-shot
    // callbacks and queued work dropped. Phase and quit hooks stay with their subscribers.
    static void Reset();

private:
    static void RunFrame(float deltaSeconds, double realDeltaSeconds);
    static void RenderPhase(bool screenshot);
    static void FinishQuit();

    static inline int frameRateCap = -1;
    static inline bool quitRequested = false;
    static inline bool quitFinished = false;
    static inline bool pausedState = false;
    static inline float fixedAccumulator = 0.0f;
    static inline Window* mainWindow = nullptr;
    static inline std::string pendingScreenshot;
    static inline bool screenshotWritten = false;
    static inline bool screenshotFailed = false;
    static inline int frameLimit = 0;
};

} // namespace engine
