// SPDX-License-Identifier: MIT
#include "engine/App/Application.h"
#include "engine/App/Time.h"
#include "engine/Core/Dispatcher.h"
#include "engine/Scene/GameObject.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <thread>
#include <vector>

namespace engine {
namespace {

// Drives the engine loop by hand with StepFrame, StepFrames and Pause, and compares what ran
// against an exact list. Component callbacks, phase hooks, posted work and after-frame callbacks
// append to this one shared vector, so its order is the order in which the engine called them. The
// fixture resets the application around each test, because its clock, objects and hooks are global
// state. Hooks last only as long as their Subscription, so each test keeps those in locals.
std::vector<std::string> calls;

class FrameRecorder : public Component {
public:
    bool destroySelfInUpdate = false;
    float deltaInFixedUpdate = 0;

protected:
    void FixedUpdate() override
    {
        calls.push_back("FixedUpdate");
        deltaInFixedUpdate = Time::deltaTime();
    }
    void Update() override
    {
        calls.push_back("Update");
        if (destroySelfInUpdate) {
            // Destruction is deferred: the expected list still has LateUpdate after this call, and
            // OnDestroy comes last, after Render.
            Object::Destroy(gameObject());
        }
    }
    void LateUpdate() override { calls.push_back("LateUpdate"); }
    void OnDestroy() override { calls.push_back("OnDestroy"); }
    void OnApplicationPause(bool paused) override { calls.push_back(paused ? "paused" : "resumed"); }
};

class ApplicationTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Application::Reset();
        // Cleared after Reset, so that anything logged while leftovers are torn down does not leak
        // into the next test.
        calls.clear();
    }
    void TearDown() override { Application::Reset(); }
};

TEST_F(ApplicationTest, FrameRunsItsPhasesInOrder)
{
    std::vector<Subscription> hooks;
    for (auto [phase, name] : std::vector<std::pair<FramePhase, const char*>>{
             {FramePhase::Render, "Render"}, // added first, runs late: phases decide, not the order of adding
             {FramePhase::Input, "Input"},
             {FramePhase::FixedStep, "FixedStep"},
             {FramePhase::Update, "UpdateHook"},
             {FramePhase::Routines, "Routines"},
             {FramePhase::Tweens, "Tweens"},
             {FramePhase::LateUpdate, "LateUpdateHook"},
             {FramePhase::AfterFrame, "AfterFrameHook"}}) {
        hooks.push_back(
            Application::AddPhaseHook(phase, [name = std::string(name)] { calls.push_back(name); }));
    }
    GameObject::Create("o")->AddComponent<FrameRecorder>()->destroySelfInUpdate = true;
    Application::CallAfterFrame([] { calls.push_back("AfterFrame"); });
    Dispatcher::Post([] { calls.push_back("Dispatched"); });

    // The frame lasts exactly one fixed step, so FixedUpdate appears once. Where a phase has both,
    // the component callback precedes the hook.
    Application::StepFrame(0.02f);
    EXPECT_EQ(calls,
              (std::vector<std::string>{"Input", "Dispatched", "FixedUpdate", "FixedStep", "Update",
                                        "UpdateHook", "Routines", "Tweens", "LateUpdate", "LateUpdateHook",
                                        "AfterFrame", "AfterFrameHook", "Render", "OnDestroy"}));
}

TEST_F(ApplicationTest, FixedStepsRunAtFiftyHertzWhateverTheFrameRate)
{
    struct Case {
        float delta;
        int frames;
        int steps;
    };
    // Steps follow total time, not frames: 3 frames of 1/30 s make 0.1 s, and 0.1 / 0.02 = 5
    // steps. The time left over must carry across frames, or 0.01 s frames would never reach a
    // step.
    for (Case c : {Case{0.02f, 10, 10}, Case{1.0f / 30.0f, 3, 5}, Case{1.0f / 30.0f, 30, 50},
                   Case{0.01f, 4, 2}, Case{1.0f / 60.0f, 6, 5}}) {
        // Each row needs a clock, frame count and leftover step time that start from zero.
        Application::Reset();
        int steps = 0;
        Subscription hook = Application::AddPhaseHook(FramePhase::FixedStep, [&] { ++steps; });
        Application::StepFrames(c.frames, c.delta);
        EXPECT_EQ(steps, c.steps) << c.delta << " x " << c.frames;
        EXPECT_NEAR(Time::time(), c.delta * c.frames, 1e-4);
        EXPECT_NEAR(Time::realtimeSinceStartup(), c.delta * c.frames, 1e-4);
        EXPECT_EQ(Time::frameCount(), c.frames);
    }
}

TEST_F(ApplicationTest, LongStallDoesNotReplaySecondsOfFixedSteps)
{
    int steps = 0;
    Subscription hook = Application::AddPhaseHook(FramePhase::FixedStep, [&] { ++steps; });
    // Replaying the whole stall would take 5 / 0.02 = 250 steps.
    Application::StepFrame(5.0f);
    EXPECT_GE(steps, 1);
    EXPECT_LE(steps, 20); // about a third of a second's worth
}

TEST_F(ApplicationTest, TimeReadsTheFixedStepInsideFixedUpdate)
{
    auto* recorder = GameObject::Create("o")->AddComponent<FrameRecorder>();
    // Two whole steps fit into 0.05 s, and the recorder keeps the value read in the last one.
    // After the frame, deltaTime is the frame's own length again.
    Application::StepFrame(0.05f);
    EXPECT_FLOAT_EQ(recorder->deltaInFixedUpdate, 0.02f);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.05f);
    EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 0.02f);
}

TEST_F(ApplicationTest, QuitFinishesTheFrameRunsQuitHooksOnceThenTearsDown)
{
    GameObject::Create("o")->AddComponent<FrameRecorder>();
    int quitHooks = 0;
    Subscription onQuit = Application::AddQuitHook([&] {
        ++quitHooks;
        calls.push_back("QuitHook");
    });
    // Quitting from Update does not cut the frame short: LateUpdate still runs, then the quit
    // hook, and only then is the object destroyed.
    Subscription quitInUpdate = Application::AddPhaseHook(FramePhase::Update, [] { Application::Quit(); });
    Application::StepFrame(0.02f);
    EXPECT_TRUE(Application::isQuitting());
    EXPECT_EQ(calls,
              (std::vector<std::string>{"FixedUpdate", "Update", "LateUpdate", "QuitHook", "OnDestroy"}));
    // Frames requested after quitting do nothing, so the frame count and the hook count both stay
    // at 1.
    Application::StepFrames(3, 0.02f);
    EXPECT_EQ(Time::frameCount(), 1);
    EXPECT_EQ(quitHooks, 1);
}

TEST_F(ApplicationTest, PauseReachesLiveComponentsOncePerChange)
{
    GameObject::Create("live")->AddComponent<FrameRecorder>();
    GameObject* off = GameObject::Create("off");
    off->AddComponent<FrameRecorder>();
    off->SetActive(false);
    Application::Pause(true);
    Application::Pause(true);
    Application::Pause(false);
    EXPECT_EQ(calls, (std::vector<std::string>{"paused", "resumed"}));
}

TEST_F(ApplicationTest, WorkPostedFromAnotherThreadRunsOnTheMainThreadNextFrame)
{
    std::thread::id ranOn;
    std::thread worker([&] { Dispatcher::Post([&] { ranOn = std::this_thread::get_id(); }); });
    // Joining first guarantees that the work is queued, and makes it safe to read ranOn here.
    worker.join();
    EXPECT_EQ(ranOn, std::thread::id());
    Application::StepFrame(0.02f);
    EXPECT_EQ(ranOn, std::this_thread::get_id());
}

TEST_F(ApplicationTest, AfterFrameCallbackAddedByAnotherRunsNextFrame)
{
    Application::CallAfterFrame([] {
        calls.push_back("first");
        // Added while the callbacks are running, so it waits a frame. Otherwise a callback that
        // adds itself again would never let the frame end.
        Application::CallAfterFrame([] { calls.push_back("second"); });
    });
    Application::StepFrame(0.02f);
    EXPECT_EQ(calls, std::vector<std::string>{"first"});
    Application::StepFrame(0.02f);
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
}

} // namespace
} // namespace engine
