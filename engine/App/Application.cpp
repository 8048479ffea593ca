// SPDX-License-Identifier: MIT
#include "engine/App/Application.h"

#include "base/Log.h"
#include "engine/App/Time.h"
#include "engine/App/Window.h"
#include "engine/Core/Dispatcher.h"
#include "engine/Core/Event.h"
#include "engine/Scene/SceneLoop.h"
#include "engine/Scene/SceneManager.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <thread>
#include <vector>

namespace engine {

namespace {

// Runs the frame loop and the shutdown after it. RunFrame does the work of one frame in a fixed
// order: clock, input, fixed steps, updates, deferred callbacks and drawing. Run drives it with
// measured time and a window, StepFrame with a given time and no need of one. Quit only sets a
// flag, so the current frame completes before FinishQuit raises the quit hooks and resets the
// scenes. All of this works on static state, which Reset returns to its starting values, leaving
// registered hooks in place.
constexpr std::size_t PhaseCount = static_cast<std::size_t>(FramePhase::Render) + 1;
// A long stall (a debugger, a slow load) must not replay seconds of fixed steps in one frame.
constexpr float MaximumDeltaTime = 1.0f / 3.0f;

// Indexed by the phase's number. The size is taken from Render, so Render must stay the last phase
// or a later one would index past the end.
std::array<Event<>, PhaseCount>& PhaseHooks()
{
    static std::array<Event<>, PhaseCount> hooks;
    return hooks;
}

Event<>& QuitHooks()
{
    static Event<> hooks;
    return hooks;
}

std::vector<std::function<void()>>& AfterFrameCallbacks()
{
    static std::vector<std::function<void()>> callbacks;
    return callbacks;
}

void RunHooks(FramePhase phase)
{
    PhaseHooks()[static_cast<std::size_t>(phase)].Raise();
}

void HandlePlatformEvent(const SDL_Event& event)
{
    switch (event.type) {
    case SDL_QUIT:
        Application::Quit();
        break;
    case SDL_APP_WILLENTERBACKGROUND:
        Application::Pause(true);
        break;
    case SDL_APP_DIDENTERFOREGROUND:
        Application::Pause(false);
        break;
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_MINIMIZED) {
            Application::Pause(true);
        } else if (event.window.event == SDL_WINDOWEVENT_RESTORED) {
            Application::Pause(false);
        }
        break;
    default:
        break;
    }
}

} // namespace

Event<const SDL_Event&>& Application::platformEvents()
{
    static Event<const SDL_Event&> events;
    return events;
}

Subscription Application::AddPhaseHook(FramePhase phase, std::function<void()> hook)
{
    return PhaseHooks()[static_cast<std::size_t>(phase)].Add(std::move(hook));
}

Subscription Application::AddQuitHook(std::function<void()> hook)
{
    return QuitHooks().Add(std::move(hook));
}

void Application::CallAfterFrame(std::function<void()> callback)
{
    // Calling an empty function would throw in the middle of RunFrame, so it is dropped here.
    if (callback) {
        AfterFrameCallbacks().push_back(std::move(callback));
    }
}

void Application::Quit()
{
    if (!quitRequested) {
        Log::Info("Application: quit requested");
    }
    quitRequested = true;
}

void Application::Pause(bool paused)
{
    // Entering the background and being minimised both pause, so repeats are dropped and the scene
    // hears of each change once.
    if (pausedState == paused) {
        return;
    }
    pausedState = paused;
    SceneLoop::ApplicationPause(paused);
}

void Application::RunFrame(float deltaSeconds, double realDeltaSeconds)
{
    ++Time::frames;
    Time::frameDelta = deltaSeconds;
    Time::running += deltaSeconds;
    Time::realtime += realDeltaSeconds;

    if (mainWindow != nullptr) {
        mainWindow->PollEvents();
    }
    RunHooks(FramePhase::Input);
    Dispatcher::Drain();
    SceneLoop::BeginFrame();
    SceneLoop::RunStarts();

    fixedAccumulator += deltaSeconds;
    int steps = 0;
    // With a 0.02 s step this is 16 + 1 = 17 steps, enough for the longest frame Run passes in.
    // StepFrame does not cap its time, so there this limit does the work.
    int maximumSteps = static_cast<int>(MaximumDeltaTime / Time::fixedStep) + 1;
    // A small tolerance so that a 0.02 s frame is exactly one step despite float rounding.
    while (fixedAccumulator + 1e-6f >= Time::fixedStep && steps < maximumSteps) {
        Time::inFixedStep = true;
        SceneLoop::FixedUpdate();
        RunHooks(FramePhase::FixedStep);
        Time::inFixedStep = false;
        fixedAccumulator -= Time::fixedStep;
        ++steps;
    }
    // The tolerance can leave the remainder slightly below zero, and the step limit can leave it
    // too large. A 1 s StepFrame with 0.02 s steps runs 17 of them and cuts the remaining 0.66 s
    // to 0.02, so the rest is dropped, not caught up later.
    fixedAccumulator = std::max(0.0f, std::min(fixedAccumulator, Time::fixedStep));

    // Called again so that components created during the fixed steps can start before their first
    // Update.
    SceneLoop::RunStarts();
    SceneLoop::Update();
    // These hooks run after the components' Update and before LateUpdate, so LateUpdate sees the
    // poses the animators have just set.
    RunHooks(FramePhase::Update);
    RunHooks(FramePhase::Routines);
    RunHooks(FramePhase::Tweens);
    SceneLoop::LateUpdate();
    RunHooks(FramePhase::LateUpdate);

    std::vector<std::function<void()>> callbacks;
    // The swap empties the queue before any callback runs. One that queues another adds to the new
    // list, which runs next frame, and does not disturb this loop.
    callbacks.swap(AfterFrameCallbacks());
    for (auto& callback : callbacks) {
        callback();
    }
    RunHooks(FramePhase::AfterFrame);

    bool lastFrame = quitRequested || (frameLimit > 0 && Time::frames >= frameLimit);
    RenderPhase(lastFrame);
    SceneLoop::EndFrame();
}

void Application::RenderPhase(bool lastFrame)
{
    if (mainWindow != nullptr) {
        mainWindow->BeginFrame();
    }
    // Render hooks run without a window too, so stepped frames go through the same phases.
    RunHooks(FramePhase::Render);
    if (mainWindow == nullptr) {
        return;
    }
    // Taken after the hooks have drawn and before Present. A failed attempt also counts as
    // written, so it is not repeated, but it makes Run return 1.
    if (lastFrame && !pendingScreenshot.empty() && !screenshotWritten) {
        Status written = mainWindow->Screenshot(pendingScreenshot);
        screenshotWritten = true;
        if (!written) {
            Log::Error("Application: {}", written.error());
            screenshotFailed = true;
        }
    }
    mainWindow->Present();
}

void Application::FinishQuit()
{
    if (quitFinished) {
        return;
    }
    // Set before the hooks run, so a hook that steps a frame returns at once and cannot start the
    // shutdown again.
    quitFinished = true;
    // Quit hooks come before the reset, while the scenes are still there for them.
    QuitHooks().Raise();
    SceneManager::Reset();
}

void Application::StepFrame(float deltaSeconds)
{
    if (quitFinished) {
        return;
    }
    RunFrame(deltaSeconds, deltaSeconds);
    if (quitRequested) {
        FinishQuit();
    }
}

void Application::StepFrames(int count, float deltaSeconds)
{
    for (int i = 0; i < count && !quitFinished; ++i) {
        StepFrame(deltaSeconds);
    }
}

int Application::Run(const RunOptions& options)
{
    Result<std::unique_ptr<Window>> opened =
        Window::Open({options.title, options.width, options.height, true});
    if (!opened) {
        Log::Error("Application: {}", opened.error());
        return 1;
    }
    std::unique_ptr<Window> window = std::move(opened).value();
    mainWindow = window.get();
    Subscription forward = window->events().Add([](const SDL_Event& event) {
        HandlePlatformEvent(event);
        platformEvents().Raise(event);
    });
    frameLimit = options.frames;
    pendingScreenshot = options.screenshotPath;
    screenshotWritten = false;
    screenshotFailed = false;

    using Clock = std::chrono::steady_clock;
    Clock::time_point previous = Clock::now();
    // A limit of 0 means none. The frame count is not reset here, so frames stepped before Run
    // count towards the limit.
    while (!quitRequested && !(frameLimit > 0 && Time::frames >= frameLimit)) {
        Clock::time_point frameStart = Clock::now();
        double real = std::chrono::duration<double>(frameStart - previous).count();
        previous = frameStart;
        // After a 2 s stall the game moves on by a third of a second while realtime gets the full
        // 2 s.
        RunFrame(static_cast<float>(std::min(real, static_cast<double>(MaximumDeltaTime))), real);
        if (frameRateCap > 0) {
            // Timed from the frame's start, so work counts towards the interval: at a cap of 50, a
            // frame that took 5 ms sleeps for about 15.
            std::this_thread::sleep_until(frameStart +
                                          std::chrono::duration_cast<Clock::duration>(
                                              std::chrono::duration<double>(1.0 / frameRateCap)));
        }
    }
    if (!pendingScreenshot.empty() && !screenshotWritten) {
        // Quit came after this frame's drawing: draw it again for the picture.
        RenderPhase(true);
    }
    // The scenes go while the window is still open. The event subscription and the mainWindow
    // pointer are then cleared before the window is destroyed, so neither outlives it.
    FinishQuit();
    forward.Reset();
    mainWindow = nullptr;
    window.reset();
    Log::Info("Application: stopped after {} frames", Time::frames);
    return screenshotFailed ? 1 : 0;
}

void Application::Reset()
{
    // The scenes go first, so that anything their teardown queues is cleared by the lines below.
    SceneManager::Reset();
    Dispatcher::Clear();
    AfterFrameCallbacks().clear();
    Time::frameDelta = 0.0f;
    Time::running = 0.0f;
    Time::realtime = 0.0;
    Time::frames = 0;
    Time::inFixedStep = false;
    fixedAccumulator = 0.0f;
    quitRequested = false;
    quitFinished = false;
    pausedState = false;
    frameLimit = 0;
    pendingScreenshot.clear();
    screenshotWritten = false;
    screenshotFailed = false;
}

} // namespace engine
