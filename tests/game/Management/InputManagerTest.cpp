// SPDX-License-Identifier: MIT
#include "game/Management/InputManager.h"

#include "engine/Core/Subscription.h"
#include "tests/engine/UI/UITestCanvas.h"

#include <fmt/format.h>

#include <string>
#include <vector>

namespace {

using engine::Input;
using engine::TouchPhase;
using engine::Vector2;

constexpr float frame = 0.0625f; // exact in binary, so four frames are exactly the long-press time

std::string Text(Vector2 v)
{
    return fmt::format("({:g},{:g})", v.x, v.y);
}

class InputManagerTest : public engine::UITestCanvas {
protected:
    void SetUp() override
    {
        UITestCanvas::SetUp();
        manager = InputManager::instance();
        subscriptions.push_back(InputManager::OnTap.Add([this] { events.emplace_back("Tap"); }));
        subscriptions.push_back(InputManager::OnPress.Add([this] { events.emplace_back("Press"); }));
        subscriptions.push_back(
            InputManager::OnDeltaDragRaw.Add([this](Vector2 v) { events.push_back("Raw" + Text(v)); }));
        subscriptions.push_back(
            InputManager::OnDeltaDrag.Add([this](Vector2 v) { events.push_back("Drag" + Text(v)); }));
        subscriptions.push_back(InputManager::OnDelta.Add([this](Vector2 v) { deltas.push_back(Text(v)); }));
    }

    static void Step(TouchPhase phase, Vector2 at)
    {
        Input::InjectTouch(0, phase, at);
        engine::Application::StepFrame(frame);
    }

    InputManager* manager = nullptr;
    std::vector<engine::Subscription> subscriptions;
    std::vector<std::string> events;
    std::vector<std::string> deltas;
};

TEST_F(InputManagerTest, ClassifiesEachTouchAtItsLift)
{
    struct Case {
        const char* name;
        std::vector<Vector2> path; // where the finger is in each frame after it came down at (100, 100)
        std::vector<std::string> expected;
    };
    const Vector2 start{100, 100};
    const std::vector<Vector2> heldStill(3, start);
    const Case cases[] = {
        {"29 px after one frame", {{129, 100}}, {"Tap"}},
        {"held three frames", {start, start, start}, {"Tap"}},
        {"held exactly the long-press time", {start, start, start, start}, {"Press"}},
        {"exactly 30 px", {{130, 100}}, {"Raw(1,0)", "Drag(1,0)"}},
        {"slow drag down",
         {{100, 90}, {100, 80}, {100, 75}, {100, 72}, {100, 71}, {100, 70}},
         {"Raw(0,-1)", "Drag(0,-1)"}},
        {"towards the top of the screen", {{100, 160}}, {"Raw(0,1)", "Drag(0,1)"}},
        {"wandering 40 px and back within 30", {{140, 100}, {120, 100}}, {"Tap"}},
        {"wandering and back, held long", {{140, 100}, {140, 100}, {125, 100}, {125, 100}}, {"Press"}},
        {"up and left on a slant", {{70, 130}}, {"Raw(-0.707107,0.707107)", "Drag(-1,1)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        events.clear();
        Step(TouchPhase::Began, start);
        EXPECT_TRUE(events.empty()) << "nothing is raised when the finger comes down";
        for (std::size_t i = 0; i + 1 < c.path.size(); ++i) {
            Step(TouchPhase::Moved, c.path[i]);
        }
        EXPECT_TRUE(events.empty()) << "nothing is raised while the finger is down";
        Step(TouchPhase::Ended, c.path.back());
        EXPECT_EQ(events, c.expected);
        engine::Application::StepFrame(frame);
    }
}

TEST_F(InputManagerTest, ATouchLiftedInTheNextFrameIsATapHoweverLongThatFrameTook)
{
    // A stalled frame (a busy machine) must not turn a quick tap into a long press.
    Step(TouchPhase::Began, {100, 100});
    Input::InjectTouch(0, TouchPhase::Ended, {100, 100});
    engine::Application::StepFrame(0.3f);
    EXPECT_EQ(events, std::vector<std::string>{"Tap"});

    events.clear();
    Step(TouchPhase::Began, {100, 100});
    Step(TouchPhase::Stationary, {100, 100});
    Input::InjectTouch(0, TouchPhase::Ended, {100, 100});
    engine::Application::StepFrame(0.3f);
    EXPECT_EQ(events, std::vector<std::string>{"Press"}) << "held over two frames, the time decides";
}

TEST_F(InputManagerTest, LiftWithoutARecordedPressIsIgnored)
{
    manager->InputTouch(InputManager::ActionPhase::Canceled);
    EXPECT_TRUE(events.empty());

    // A finger already down when the service came to be: its lift has no start to measure from.
    engine::Object::Destroy(manager->gameObject());
    Step(TouchPhase::Began, {300, 300});
    manager = InputManager::instance();
    Step(TouchPhase::Ended, {300, 300});
    EXPECT_TRUE(events.empty());

    // Phases other than press and lift change nothing.
    Step(TouchPhase::Began, {10, 10});
    manager->InputTouch(InputManager::ActionPhase::Started);
    manager->InputTouch(InputManager::ActionPhase::Waiting);
    Step(TouchPhase::Ended, {10, 10});
    EXPECT_EQ(events, (std::vector<std::string>{"Tap"}));
}

TEST_F(InputManagerTest, ForwardsThePointerDeltaAndItsFinalZero)
{
    Step(TouchPhase::Began, {100, 100});
    Step(TouchPhase::Moved, {110, 95});
    Step(TouchPhase::Moved, {110, 95});
    Step(TouchPhase::Moved, {113, 99});
    Step(TouchPhase::Ended, {113, 99});
    EXPECT_EQ(deltas, (std::vector<std::string>{"(10,-5)", "(0,0)", "(3,4)", "(0,0)"}));

    std::vector<std::string> joystick;
    engine::Subscription listening =
        InputManager::OnJoystick.Add([&joystick](Vector2 v) { joystick.push_back(Text(v)); });
    manager->InputJoystick(InputManager::ActionPhase::Performed, {0.5f, -1.0f});
    manager->InputJoystick(InputManager::ActionPhase::Canceled, {0.0f, 0.0f});
    EXPECT_EQ(joystick, (std::vector<std::string>{"(0.5,-1)", "(0,0)"}));
}

TEST_F(InputManagerTest, TellsWhetherThePointerIsOverTheInterface)
{
    engine::Canvas* canvas = MakeCanvas("Canvas");
    MakeImage("Panel", canvas, {0, 0, 200, 200});
    Step(TouchPhase::Began, {50, 50});
    EXPECT_TRUE(manager->isPointerOverGUI());
    Step(TouchPhase::Moved, {400, 50});
    EXPECT_FALSE(manager->isPointerOverGUI());
    Step(TouchPhase::Ended, {400, 50});
    EXPECT_EQ(events, (std::vector<std::string>{"Raw(1,0)", "Drag(1,0)"}))
        << "gestures over the interface are raised all the same; listeners test the flag";
}

} // namespace
