// SPDX-License-Identifier: MIT
// Scripts played on the manual clock: what reaches Input and the UI, and how a run fails.
#include "engine/Script/Script.h"

#include "base/LogCapture.h"
#include "engine/App/FramePhase.h"
#include "engine/App/Time.h"
#include "engine/UI/Button.h"
#include "engine/UI/Text.h"
#include "tests/engine/UI/UITestCanvas.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

namespace engine {
namespace {

// Plays short scripts frame by frame and checks what they cause: touches, clicks, log lines, and
// whether the run failed or the application is quitting. Play writes the lines to a file and
// starts a Script that the fixture owns; Frame or RunUntilQuit then moves it along. The
// application state is global and the log is captured for the whole test, so a test that plays
// several scripts calls Application::Reset between them and clears the log where old lines could
// mislead.
class ScriptPlay : public UITestCanvas {
protected:
    void TearDown() override
    {
        // The script goes before the base fixture takes down what it plays on; left to the
        // member's destructor, it would outlive that.
        script.reset();
        UITestCanvas::TearDown();
    }

    void Play(const std::string& lines)
    {
        // Ends the previous run first. The assignment below would destroy the old script only
        // after the new one had started, leaving two alive at once.
        script.reset();
        const std::filesystem::path file =
            std::filesystem::path(std::getenv("XDG_DATA_HOME")) / "test.script";
        std::filesystem::create_directories(file.parent_path());
        // The temporary stream closes at the end of this statement, so the lines are on file
        // before Start opens it.
        std::ofstream(file) << lines;
        Result<std::unique_ptr<Script>> started = Script::Start({file.string(), 0});
        ASSERT_TRUE(started) << started.error();
        script = std::move(started).value();
    }

    // Frames until the run quits; time-outs are wall-clock, so each frame lets a moment pass.
    static void RunUntilQuit(int limit = 200)
    {
        // The limit ends the loop for a script that never quits; the checks after it then show the
        // failure.
        for (int i = 0; i < limit && !Application::isQuitting(); ++i) {
            Frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    LogCapture log;
    std::unique_ptr<Script> script;
};

// One finger-0 touch as Input showed it, from the frame it began to the frame it ended.
struct Stroke {
    Vector2 from;
    Vector2 to;
    float seconds = 0.0f;
};

TEST_F(ScriptPlay, GesturesReachInputAsAFingerWould)
{
    std::vector<Stroke> strokes;
    float began = 0.0f;
    // Added after the event system's hook, so it reads the touches of the frame that Input::Update made.
    Subscription watch = Application::AddPhaseHook(FramePhase::Input, [&] {
        for (const Touch& touch : Input::touches()) {
            if (touch.phase == TouchPhase::Began) {
                // Both ends start at the same point, so a touch that never moves still has a valid
                // end.
                strokes.push_back({touch.position, touch.position, 0.0f});
                began = Time::time();
            } else if (touch.phase == TouchPhase::Ended && !strokes.empty()) {
                // Only the lifting position counts; moves in between are not recorded.
                strokes.back().to = touch.position;
                strokes.back().seconds = Time::time() - began;
            }
        }
    });
    // Script points are top-left pixels of the 800 x 600 screen; Input's are bottom-left, y up.
    Play("tap 100 100\n"
         "press 300 100 0.5\n"
         "swipe 100 500 100 200\n"
         "drag 500 300 700 300 0.4\n"
         "quit\n");
    RunUntilQuit();
    // Four commands must give four separate touches, and the indexing below relies on that count.
    ASSERT_EQ(strokes.size(), 4u);
    // Script y 100 from the top is 600 - 100 = 500 from the bottom.
    EXPECT_EQ(strokes[0].from, Vector2(100, 500));
    EXPECT_EQ(strokes[0].to, Vector2(100, 500));
    EXPECT_GT(strokes[0].seconds, 0.0f);
    EXPECT_LT(strokes[0].seconds, 0.25f) << "a tap lifts before a long press would begin";
    EXPECT_EQ(strokes[1].from, strokes[1].to);
    EXPECT_GE(strokes[1].seconds, 0.5f);
    EXPECT_LT(strokes[1].seconds, 0.6f);
    // The swipe's script y runs from 500 to 200, which becomes 100 to 400 here.
    EXPECT_EQ(strokes[2].from, Vector2(100, 100));
    EXPECT_EQ(strokes[2].to, Vector2(100, 400)) << "a swipe up the screenshot goes up the screen";
    EXPECT_EQ(strokes[3].from, Vector2(500, 300));
    EXPECT_EQ(strokes[3].to, Vector2(700, 300));
    EXPECT_GE(strokes[3].seconds, 0.5f) << "held, then moved over 0.4 s";
    EXPECT_FALSE(script->failed());
}

TEST_F(ScriptPlay, TapTextClicksTheButtonThatShowsTheWords)
{
    Canvas* canvas = MakeCanvas("Menus");
    Image* face = MakeImage("Play button", canvas, {300, 100, 200, 100});
    auto* label = MakeRect("Label", face, {0, 0, 200, 100})->gameObject()->AddComponent<Text>();
    label->text("Play");
    label->raycastTarget(false);
    int clicks = 0;
    (void)face->gameObject()->AddComponent<Button>()->onClick().AddListener([&] { ++clicks; });

    // The two frames give the click time to arrive before quit ends the run.
    Play("tap-text Play\nwait-frames 2\nquit\n");
    RunUntilQuit();
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(script->failed());
    EXPECT_TRUE(log.Contains("Script: 1 tap-text Play"));
}

TEST_F(ScriptPlay, AFailingLineSaysWhyAndQuits)
{
    struct Case {
        const char* lines;
        const char* logged;
    };
    // Blank lines and comments count towards the line number, hence 3 in the second case. The 0.01
    // s time-outs run out well within RunUntilQuit's 200 frames, which sleep at least 1 ms each.
    const Case cases[] = {
        {"tap 1\n", "Script: 1 failed: tap X Y takes 2 numbers, not 1"},
        {"\n# the window is 800 x 600\ntap 900 100\n",
         "Script: 3 failed: the point lies outside the 800 x 600 window"},
        {"type hello\n", "Script: 1 failed: no text field has the focus"},
        {"tap-text Nothing 0.01\n", "Script: 1 failed: no 'Nothing' on screen"},
        {"wait-text Nothing 0.01\n", "Script: 1 failed: no 'Nothing' on screen after 0.01 s"},
        {"wait-log never 0.01\n", "Script: 1 failed: no log line matched 'never' after 0.01 s"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lines);
        // The case before left the application quitting; without the reset RunUntilQuit would
        // return before its first frame.
        Application::Reset();
        // Lines logged by an earlier case must not satisfy this one.
        log.Clear();
        Play(c.lines);
        RunUntilQuit();
        EXPECT_TRUE(script->failed());
        EXPECT_TRUE(Application::isQuitting());
        EXPECT_TRUE(log.Contains(c.logged)) << (log.lines().empty() ? "" : log.lines().back());
    }
}

TEST_F(ScriptPlay, TypedTextNeverReachesTheLog)
{
    Play("type Secret123\n");
    // No text field has the focus, so the line fails as well, and the search covers the failure
    // message along with the echo.
    RunUntilQuit(5);
    for (const std::string& line : log.lines()) {
        EXPECT_EQ(line.find("Secret123"), std::string::npos) << line;
    }
}

TEST_F(ScriptPlay, WaitLogMatchesLaterLinesNeverItsOwnEcho)
{
    // Both waits use the same pattern, so a single log line that satisfied both would let the
    // script reach quit too early.
    Play("wait-log ready 5\nwait-log ready 5\nquit\n");
    for (int i = 0; i < 5; ++i) {
        Frame();
    }
    EXPECT_FALSE(Application::isQuitting()) << "the echo of the wait itself says 'ready'";
    // One line satisfies one wait; the second waits for a line of its own.
    Log::Info("Game: ready");
    for (int i = 0; i < 5; ++i) {
        Frame();
    }
    EXPECT_FALSE(Application::isQuitting());
    Log::Info("Game: ready again");
    RunUntilQuit(5);
    EXPECT_TRUE(Application::isQuitting());
    EXPECT_FALSE(script->failed());
}

TEST_F(ScriptPlay, TheGameStoppingBeforeTheScriptEndsFailsTheRunWhileTheEndOfTheScriptLetsItGoOn)
{
    Play("wait 100\n");
    Frame();
    Application::Quit();
    Frame();
    EXPECT_TRUE(script->failed());
    EXPECT_TRUE(log.Contains("Script: 1 failed: the game stopped while this line ran"));

    // A game that quits by itself (its quit button) before the script's last lines leaves them unplayed,
    // unless all that was left was to quit.
    for (const char* rest : {"wait 1\n", "quit\n"}) {
        SCOPED_TRACE(rest);
        Application::Reset();
        Play(std::string("wait-frames 1\n") + rest);
        Frame();
        Application::Quit();
        Frame();
        // The string_view compares the characters; two plain pointers would compare addresses.
        EXPECT_EQ(script->failed(), std::string_view(rest) != "quit\n");
    }
    // The log is not cleared between the passes, so the message from the "wait 1" pass is still
    // there.
    EXPECT_TRUE(log.Contains("Script: 2 failed: the game stopped before this line ran"));

    Application::Reset();
    // Has no quit: running out of lines must leave the game going, even some frames after the last
    // one.
    Play("wait-frames 2\n");
    for (int i = 0; i < 10; ++i) {
        Frame();
    }
    EXPECT_FALSE(Application::isQuitting());
    EXPECT_FALSE(script->failed());
    EXPECT_TRUE(log.Contains("Script: end of the script after line 1; the game carries on"));
}

} // namespace
} // namespace engine
