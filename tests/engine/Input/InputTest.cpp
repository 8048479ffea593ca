// SPDX-License-Identifier: MIT
#include "engine/Input/Input.h"
#include "engine/Platform/Screen.h"

#include <SDL.h>
#include <gtest/gtest.h>

namespace engine {
namespace {

class InputTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Input keeps its state in static members, so touches left by one test would show up in
        // the next without a reset on both sides.
        Input::Reset();
        // The expected positions below rest on this size: x runs to 800, and a window row y
        // becomes 600 - y.
        Screen::SetSize(800, 600);
    }
    void TearDown() override { Input::Reset(); }

    // Builds a left-button or motion event in window coordinates, with rows counted from the top.
    // The default which stands for a real mouse.
    static SDL_Event Mouse(Uint32 type, int x, int y, Uint32 which = 0)
    {
        SDL_Event e{};
        e.type = type;
        // SDL_Event is a union, so only the member that belongs to the event type may be filled.
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = x;
            e.motion.y = y;
            e.motion.which = which;
        } else {
            e.button.x = x;
            e.button.y = y;
            e.button.button = SDL_BUTTON_LEFT;
            e.button.which = which;
        }
        return e;
    }
};

TEST_F(InputTest, PhasesFollowThePressFromFrameToFrame)
{
    // One frame per step. The position is both what is injected and what is expected; where
    // nothing is injected, the inject phase is ignored.
    struct Step {
        TouchPhase inject;
        bool injectSomething;
        TouchPhase seen;
        Vector2 position;
        Vector2 delta;
    };
    // Deltas are measured from the previous frame: (10, 20) to (15, 26) gives (5, 6), and the lift
    // at (16, 26) still reports a last movement of (1, 0).
    const Step steps[] = {
        {TouchPhase::Began, true, TouchPhase::Began, {10, 20}, {0, 0}},
        {TouchPhase::Moved, false, TouchPhase::Stationary, {10, 20}, {0, 0}},
        {TouchPhase::Moved, true, TouchPhase::Moved, {15, 26}, {5, 6}},
        {TouchPhase::Moved, true, TouchPhase::Stationary, {15, 26}, {0, 0}}, // moved to where it is
        {TouchPhase::Ended, true, TouchPhase::Ended, {16, 26}, {1, 0}},
    };
    for (const Step& step : steps) {
        if (step.injectSomething) {
            Input::InjectTouch(3, step.inject, step.position);
        }
        Input::Update();
        ASSERT_EQ(Input::touchCount(), 1);
        const Touch& touch = Input::GetTouch(0);
        EXPECT_EQ(touch.fingerId, 3);
        EXPECT_EQ(touch.phase, step.seen);
        EXPECT_EQ(touch.position, step.position);
        EXPECT_EQ(touch.deltaPosition, step.delta);
    }
    // An ended touch is reported for exactly one frame, so the next Update removes it.
    Input::Update();
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputTest, APressAndLiftBetweenTwoFramesIsSeenAsBeganThenEnded)
{
    // All three events arrive before the first Update, but a frame can show only one phase per
    // finger. The lift waits for the second frame and the new press for the third, so no tap is
    // lost.
    Input::InjectTouch(0, TouchPhase::Began, {5, 5});
    Input::InjectTouch(0, TouchPhase::Ended, {5, 5});
    Input::InjectTouch(0, TouchPhase::Began, {50, 50});
    Input::Update();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    Input::Update();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    Input::Update();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(0).position, (Vector2{50, 50}));
}

TEST_F(InputTest, MouseIsFingerZeroWithRowsFlippedToBottomUp)
{
    Input::ProcessEvent(Mouse(SDL_MOUSEMOTION, 100, 100));
    Input::Update();
    EXPECT_EQ(Input::touchCount(), 0); // hovering is no touch, but the pointer is known
    EXPECT_TRUE(Input::hasPointerPosition());
    // Row 100 from the top of a 600-row window is 500 from the bottom.
    EXPECT_EQ(Input::pointerPosition(), (Vector2{100, 500}));

    Input::ProcessEvent(Mouse(SDL_MOUSEBUTTONDOWN, 100, 0));
    // SDL can send a mouse event for a finger as well as the finger event itself. This copy must
    // be ignored, or it would add a touch or move the one at (100, 600).
    Input::ProcessEvent(Mouse(SDL_MOUSEBUTTONDOWN, 300, 300, SDL_TOUCH_MOUSEID)); // synthesised from a finger
    Input::Update();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    EXPECT_EQ(Input::GetTouch(0).position, (Vector2{100, 600}));

    // The release carries its own position, and row 600 maps to 0.
    Input::ProcessEvent(Mouse(SDL_MOUSEBUTTONUP, 120, 600));
    Input::Update();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(Input::GetTouch(0).position, (Vector2{120, 0}));
}

TEST_F(InputTest, FingersTakeTheLowestFreeIdAndNormalizedPositions)
{
    // SDL gives finger positions as fractions of the window from 0 to 1, and its finger ids are
    // arbitrary numbers, unlike the small ids that Input hands out.
    auto finger = [](Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.touchId = 1;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        return e;
    };
    // The held mouse occupies id 0, so the finger that follows gets id 1.
    Input::ProcessEvent(Mouse(SDL_MOUSEBUTTONDOWN, 0, 0));
    Input::ProcessEvent(finger(SDL_FINGERDOWN, 77, 0.25f, 0.25f));
    Input::Update();
    ASSERT_TRUE(Input::FindTouch(1).has_value());
    // 0.25 of 800 is 200, and 600 minus 0.25 of 600 is 450.
    EXPECT_EQ(Input::FindTouch(1)->position, (Vector2{200, 450}));

    Input::ProcessEvent(Mouse(SDL_MOUSEBUTTONUP, 0, 0));
    Input::ProcessEvent(finger(SDL_FINGERUP, 77, 0.5f, 0.5f));
    // This Update reports both lifts as Ended and the next one drops them. Both are needed before
    // the new finger goes down, so that id 0 is free again.
    Input::Update();
    Input::Update();
    Input::ProcessEvent(finger(SDL_FINGERDOWN, 78, 0.0f, 1.0f));
    Input::Update();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0); // the mouse is up, so the new finger is the first touch
    EXPECT_EQ(Input::GetTouch(0).position, (Vector2{0, 0}));
}

TEST_F(InputTest, TextAndEditingKeysArriveInTypedOrderForOneFrame)
{
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    // The second character takes two bytes, so the text must pass through whole rather than byte
    // by byte.
    SDL_strlcpy(text.text.text, "h\xC3\xA9", sizeof(text.text.text));
    SDL_Event backspace{};
    backspace.type = SDL_KEYDOWN;
    backspace.key.keysym.sym = SDLK_BACKSPACE;
    SDL_Event enter{};
    enter.type = SDL_KEYDOWN;
    enter.key.keysym.sym = SDLK_RETURN;
    SDL_Event other{};
    other.type = SDL_KEYDOWN;
    // A letter key makes no edit of its own, because typed text comes from the text input event;
    // counting both would insert it twice. Four events therefore give three edits.
    other.key.keysym.sym = SDLK_a;
    for (const SDL_Event& e : {text, backspace, other, enter}) {
        Input::ProcessEvent(e);
    }
    Input::Update();
    ASSERT_EQ(Input::textEdits().size(), 3u);
    EXPECT_EQ(Input::textEdits()[0].kind, TextEditKind::Insert);
    EXPECT_EQ(Input::textEdits()[0].text, "h\xC3\xA9");
    EXPECT_EQ(Input::textEdits()[1].kind, TextEditKind::Backspace);
    EXPECT_EQ(Input::textEdits()[2].kind, TextEditKind::Submit);
    // Edits last for one frame, so a reader that skips a frame misses them.
    Input::Update();
    EXPECT_TRUE(Input::textEdits().empty());
}

} // namespace
} // namespace engine
