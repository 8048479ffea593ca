// SPDX-License-Identifier: MIT
#include "engine/Routine/Routines.h"
#include "base/LogCapture.h"
#include "engine/App/Application.h"
#include "engine/App/Time.h"
#include "engine/Routine/Waits.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Object.h"
#include "engine/Scene/Transform.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace engine::test {
namespace {

// Runs coroutines on a component while StepFrames advances the clock by a fixed 1/30 second a
// frame, then reads what they did from a Trace. Start runs a routine up to its first wait at once,
// and later frames resume it when that wait is over. Routines write through raw pointers to a
// Trace that lives in the test body, so they must have ended or been cleared before it goes out of
// scope. Application and Routines hold state shared between tests, which the fixture empties
// before and after each one.
constexpr float frame = 1.0f / 30.0f;

// What a routine did, kept outside its frame so it can be read after the frame is gone.
struct Trace {
    int steps = 0;
    bool ended = false;     // ran to its end
    bool destroyed = false; // its frame is gone (a local's destructor ran)
    std::vector<std::int64_t> resumedInFrames;
};

// A coroutine's locals live in its frame, so this destructor runs both when the routine ends and
// when it is destroyed while suspended. The guard exists only once the body has begun: a routine
// that never ran leaves destroyed false.
struct FrameGuard {
    Trace* trace;
    ~FrameGuard() { trace->destroyed = true; }
};

// Counts one step at the start and one after each resume, so steps is one ahead of the frames run.
// It never returns, and only a stop or Clear ends it.
Routine Ticker(Trace* trace)
{
    FrameGuard guard{trace};
    for (;;) {
        ++trace->steps;
        co_await NextFrame{};
        trace->resumedInFrames.push_back(Time::frameCount());
    }
}

// Gives routines a component to run on and lets a test execute code inside a frame's update. The
// check in Update matters because calling an empty std::function throws.
class Host : public Component {
public:
    std::function<void(Host&)> onUpdate;

protected:
    void Update() override
    {
        if (onUpdate) {
            onUpdate(*this);
        }
    }
};

class RoutinesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Application::Reset();
        Routines::Clear();
    }
    void TearDown() override
    {
        // The reverse of SetUp: routines go before the application state they ran on.
        Routines::Clear();
        Application::Reset();
    }
    static void Frame(int count = 1) { Application::StepFrames(count, frame); }
    static Host* MakeHost(const std::string& name, Transform* parent = nullptr)
    {
        return GameObject::Create(name, parent)->AddComponent<Host>();
    }
};

TEST_F(RoutinesTest, StopRules)
{
    struct Case {
        const char* name;
        std::function<void(Host& host, RoutineHandle& handle)> act;
        // Whether the ticker must go on stepping after act.
        bool keepsRunning;
    };
    const Case cases[] = {
        {"object deactivated", [](Host& h, RoutineHandle&) { h.gameObject()->SetActive(false); }, false},
        {"parent deactivated",
         [](Host& h, RoutineHandle&) { h.transform()->parent()->gameObject()->SetActive(false); }, false},
        {"deactivated and reactivated before the next frame",
         [](Host& h, RoutineHandle&) {
             // By the next frame the object is active again, so looking at its state only then
             // would miss the stop; deactivation ends the routine for good.
             h.gameObject()->SetActive(false);
             h.gameObject()->SetActive(true);
         },
         false},
        {"object destroyed", [](Host& h, RoutineHandle&) { Object::Destroy(h.gameObject()); }, false},
        {"parent destroyed",
         [](Host& h, RoutineHandle&) { Object::Destroy(h.transform()->parent()->gameObject()); }, false},
        {"component destroyed", [](Host& h, RoutineHandle&) { Object::Destroy(&h); }, false},
        {"handle stopped twice",
         [](Host&, RoutineHandle& handle) {
             handle.Stop();
             // A second stop on a routine that has already ended must do nothing.
             handle.Stop();
         },
         false},
        {"component disabled only", [](Host& h, RoutineHandle&) { h.enabled(false); }, true},
        {"handle dropped", [](Host&, RoutineHandle& handle) { handle = RoutineHandle(); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets its own parent, which the two cases acting on the parent need.
        Host* host = MakeHost("host", GameObject::Create("parent")->transform());
        Trace trace;
        RoutineHandle handle = Routines::Start(*host, Ticker(&trace));
        Frame(3);
        // One step inside Start plus one for each of the 3 frames.
        ASSERT_EQ(trace.steps, 4);
        c.act(*host, handle);
        int before = trace.steps;
        Frame(3);
        if (c.keepsRunning) {
            // A surviving ticker goes from 4 to 7 steps, a stopped one stays at 4.
            EXPECT_EQ(trace.steps, before + 3);
            EXPECT_FALSE(trace.destroyed);
        } else {
            EXPECT_EQ(trace.steps, before);
            EXPECT_TRUE(trace.destroyed);
            // Checked in this branch only, because the case that drops its handle has an empty one
            // while the routine still runs.
            EXPECT_FALSE(handle.IsRunning());
        }
        // Survivors still point at this pass's trace, so they are removed before it goes out of
        // scope.
        Routines::Clear();
    }
}

Routine StopsItself(Trace* trace, RoutineHandle* self)
{
    FrameGuard guard{trace};
    // This wait comes first because Start runs the routine up to here before it returns, and only
    // then does the caller's handle refer to it.
    co_await NextFrame{};
    self->Stop();
    ++trace->steps; // the step runs on to its next await
    co_await NextFrame{};
    ++trace->steps;
}

TEST_F(RoutinesTest, StopFromInsideEndsAtTheNextAwait)
{
    Host* host = MakeHost("host");
    Trace trace;
    RoutineHandle handle;
    // The handle is declared beforehand so that its address can be passed in, and filled when
    // Start returns.
    handle = Routines::Start(*host, StopsItself(&trace, &handle));
    Frame(1);
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_EQ(trace.steps, 1);
    EXPECT_TRUE(trace.destroyed);
    Frame(2);
    EXPECT_EQ(trace.steps, 1);
}

// The wait is taken by value, so it is kept in the coroutine's frame and does not depend on the
// caller's argument.
Routine Waits(Trace* trace, std::function<Routine(Trace*)> wait)
{
    co_await wait(trace);
    trace->resumedInFrames.push_back(Time::frameCount());
    trace->ended = true;
}

Routine AwaitNext(Trace*)
{
    co_await NextFrame{};
}
Routine AwaitSeconds(float seconds)
{
    co_await Seconds{seconds};
}
Routine AwaitRealtime(float seconds)
{
    co_await SecondsRealtime{seconds};
}
Routine AwaitSteps(Trace* trace, int steps)
{
    // The condition counts its own calls: with steps at 3 it answers false, false, true, so it
    // holds at the third check.
    co_await Until{[trace, steps] { return ++trace->steps >= steps; }};
}

TEST_F(RoutinesTest, WaitsResumeOnTheRightFrameOfTheManualClock)
{
    struct Case {
        const char* name;
        std::function<Routine(Trace*)> wait;
        std::int64_t frames; // after the frame the routine started in
    };
    // Each wait sits in a routine awaited by the one started, so resuming through a caller is covered too.
    const Case cases[] = {
        {"next frame", AwaitNext, 1},
        // 7 frames are 0.2333 s, 8 frames 0.2667 s
        {"0.25 s at 30 fps", [](Trace*) { return AwaitSeconds(0.25f); }, 8},
        // exactly 3 frames: float rounding of the deltas must not cost a fourth
        {"0.1 s at 30 fps", [](Trace*) { return AwaitSeconds(0.1f); }, 3},
        {"zero seconds still waits a frame", [](Trace*) { return AwaitSeconds(0.0f); }, 1},
        {"real seconds", [](Trace*) { return AwaitRealtime(0.25f); }, 8},
        {"until, checked from the next frame on", [](Trace* t) { return AwaitSteps(t, 1); }, 1},
        {"until the third check", [](Trace* t) { return AwaitSteps(t, 3); }, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Host* host = MakeHost("host");
        // Moves the clock on first, so the result has to be a difference and not a plain frame
        // number.
        Frame(2);
        std::int64_t startFrame = Time::frameCount();
        Trace trace;
        Routines::Start(*host, Waits(&trace, c.wait));
        // More frames than the longest expected wait of 8, so a routine that resumes a little late
        // shows a wrong number rather than no end at all.
        Frame(12);
        ASSERT_TRUE(trace.ended);
        // For the 0.25 s case, a start in frame 2 must give a resume in frame 10.
        EXPECT_EQ(trace.resumedInFrames.front() - startFrame, c.frames);
        Routines::Clear();
    }
}

TEST_F(RoutinesTest, RoutineStartedDuringUpdateRunsItsFirstStepAtOnceAndResumesNextFrame)
{
    Host* host = MakeHost("host");
    Trace trace;
    std::int64_t startedIn = -1;
    host->onUpdate = [&](Host& self) {
        // Starts one ticker only; without the check the second frame would start another on the
        // same trace.
        if (startedIn < 0) {
            startedIn = Time::frameCount();
            Routines::Start(self, Ticker(&trace));
            EXPECT_EQ(trace.steps, 1);
        }
    };
    Frame(2);
    // Started in the first frame and resumed in the second: a single entry shows it was not
    // resumed again in the frame it started in.
    ASSERT_EQ(trace.resumedInFrames.size(), 1u);
    EXPECT_EQ(trace.resumedInFrames.front(), startedIn + 1);
    // The ticker never ends by itself: stop it while its trace is still alive.
    Routines::Clear();
    EXPECT_TRUE(trace.destroyed);
}

Routine EndsInItsFirstStep(Trace* trace)
{
    FrameGuard guard{trace};
    ++trace->steps;
    // Without a co_ keyword in its body the function would not be a coroutine and would have no
    // Routine to return.
    co_return;
}

Routine EndsAfterAZeroLengthWait(Trace* trace)
{
    FrameGuard guard{trace};
    ++trace->steps;
    co_await Seconds{0.0f};
    trace->ended = true;
}

TEST_F(RoutinesTest, RoutineThatEndsInItsFirstStepIsNotReadAfterItIsFreed)
{
    Host* host = MakeHost("host");
    Trace trace;
    RoutineHandle handle = Routines::Start(*host, EndsInItsFirstStep(&trace));
    EXPECT_EQ(trace.steps, 1);
    EXPECT_TRUE(trace.destroyed);
    EXPECT_FALSE(handle.IsRunning());
    // The handle outlives the routine, so stopping it now must have no effect.
    handle.Stop();

    // Started from inside a frame, where finished routines are swept later.
    Trace insideFrame;
    host->onUpdate = [&](Host& self) {
        if (insideFrame.steps == 0) {
            // The handle must report the end at once, even though the sweep comes later in the
            // frame.
            EXPECT_FALSE(Routines::Start(self, EndsInItsFirstStep(&insideFrame)).IsRunning());
        }
    };
    Frame(1);
    EXPECT_TRUE(insideFrame.destroyed);
    host->onUpdate = nullptr;

    Trace zeroWait;
    RoutineHandle waiting = Routines::Start(*host, EndsAfterAZeroLengthWait(&zeroWait));
    // The zero-length wait is over in the first frame; the second shows that an ended routine is
    // left alone.
    Frame(2);
    EXPECT_TRUE(zeroWait.ended);
    EXPECT_FALSE(waiting.IsRunning());
}

Routine DestroysItsObject(Trace* trace, Handle<Host> host)
{
    FrameGuard guard{trace};
    co_await NextFrame{};
    // Destruction takes effect at the end of the frame, so the current step runs on to its next
    // wait and the assignment after that is never reached.
    Object::Destroy(host->gameObject());
    // Still readable for the rest of the frame.
    trace->steps = host->gameObject()->name() == "host" ? 1 : 0;
    co_await NextFrame{};
    trace->steps = 2;
}

TEST_F(RoutinesTest, ObjectDestroyedDuringItsOwnRoutineStepEndsTheRoutineSafely)
{
    Host* host = MakeHost("host");
    Handle<Host> handle(host);
    Trace trace;
    Routines::Start(*host, DestroysItsObject(&trace, handle));
    Frame(1);
    EXPECT_EQ(trace.steps, 1);
    EXPECT_TRUE(trace.destroyed);
    // The handle turns empty once the object is gone, where a raw pointer would dangle.
    EXPECT_FALSE(handle);
    Frame(2);
    EXPECT_EQ(trace.steps, 1);
}

Routine Inner(Trace* trace)
{
    FrameGuard guard{trace};
    co_await NextFrame{};
    co_await NextFrame{};
    trace->ended = true;
}

Routine Outer(Trace* outer, Trace* inner)
{
    FrameGuard guard{outer};
    // Inner begins within this same step, and Outer goes on in the very frame Inner ends.
    co_await Inner(inner);
    outer->resumedInFrames.push_back(Time::frameCount());
    co_await NextFrame{};
    outer->ended = true;
}

TEST_F(RoutinesTest, AwaitedRoutineRunsInsideItsCallerAndStopsWithIt)
{
    Host* host = MakeHost("host");
    Trace outer;
    Trace inner;
    Routines::Start(*host, Outer(&outer, &inner));
    Frame(2);
    EXPECT_TRUE(inner.ended);
    EXPECT_TRUE(inner.destroyed);
    // Inner's two waits end in frames 1 and 2, and returning to the caller costs no further frame.
    EXPECT_EQ(outer.resumedInFrames, (std::vector<std::int64_t>{2}));
    Frame(1);
    EXPECT_TRUE(outer.ended);

    Trace stoppedOuter;
    Trace stoppedInner;
    RoutineHandle handle = Routines::Start(*host, Outer(&stoppedOuter, &stoppedInner));
    // After one frame Inner is suspended in its second wait and Outer is suspended on Inner, so
    // Stop has to destroy both frames.
    Frame(1);
    handle.Stop();
    EXPECT_TRUE(stoppedInner.destroyed);
    EXPECT_TRUE(stoppedOuter.destroyed);
    EXPECT_FALSE(stoppedInner.ended);
}

Routine Throws(Trace* trace)
{
    FrameGuard guard{trace};
    co_await NextFrame{};
    throw std::runtime_error("broken");
}

TEST_F(RoutinesTest, FailedStartsAndThrowingStepsEndWithALogLine)
{
    LogCapture log;
    Host* host = MakeHost("sleeper");
    host->gameObject()->SetActive(false);
    Trace never;
    RoutineHandle refused = Routines::Start(*host, Ticker(&never));
    EXPECT_FALSE(refused.IsRunning());
    // The host is inactive, so not even the first step may run.
    EXPECT_EQ(never.steps, 0);
    EXPECT_TRUE(log.Contains("Routines: cannot start a routine on \"sleeper\""));

    Host* active = MakeHost("active");
    Trace thrown;
    RoutineHandle handle = Routines::Start(*active, Throws(&thrown));
    // The throw happens in the first frame and must not escape StepFrames; the second shows that
    // the routine is not resumed.
    Frame(2);
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_TRUE(thrown.destroyed);
    EXPECT_TRUE(log.Contains("Routine: a routine step threw \"broken\""));
}

} // namespace
} // namespace engine::test
