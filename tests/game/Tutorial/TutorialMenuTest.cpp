// SPDX-License-Identifier: MIT
#include "engine/Scene/GameObject.h"
#include "engine/UI/Button.h"
#include "engine/UI/CanvasGroup.h"
#include "engine/UI/Image.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/Text.h"
#include "framework/Menu/MenuWidgets.h"
#include "game/Management/InputManager.h"
#include "game/Tutorial/TutorialHaloScreen.h"
#include "game/Tutorial/TutorialTouchScreen.h"
#include "tests/game/Tutorial/TutorialScene.h"

#include <optional>

namespace tutorial::testing {
namespace {

using Orvalis::MenuWidgets;

class TutorialMenuTest : public TutorialScene {
protected:
    void SetUp() override
    {
        TutorialScene::SetUp();
        // A projection that is easy to read back: one world unit is 100 pixels.
        menu->projector([this](engine::Vector3 world) -> std::optional<engine::Vector2> {
            projected.push_back(world);
            return engine::Vector2{world.x * 100.0f, world.y * 100.0f};
        });
    }

    // Starts the step and lets its overlay open.
    void Show(TutorialAsset step)
    {
        const std::string name = step.name;
        Steps({std::move(step)});
        manager->LoadTutorial(name);
        Step();
        ASSERT_EQ(Shown(), name);
    }

    static TutorialAsset Quiet(std::string name)
    {
        TutorialAsset step = MakeStep(std::move(name));
        step.isSingleButton = false;
        return step;
    }

    engine::Vector3 SpotlightAt() const { return menu->haloScreen()->rectTransform()->position(); }

    std::vector<engine::Vector3> projected;
};

TEST_F(TutorialMenuTest, TheStepsTextShowsInTheFieldOfItsPositionOnly)
{
    LoadTexts();
    for (TutorialTextPosition position : {TutorialTextPosition::Top, TutorialTextPosition::Bottom}) {
        SCOPED_TRACE(static_cast<int>(position));
        TutorialAsset step = MakeStep("tutorial_01_initial");
        step.textPosition = position;
        Show(step);
        const std::string expected = "Hi! This is Pibo, your new pet. Let's have a look around together.";
        EXPECT_EQ(menu->topMessageText()->text(), expected);
        EXPECT_EQ(menu->bottomMessageText()->text(), expected);
        EXPECT_EQ(menu->topMessageText()->gameObject()->activeInHierarchy(),
                  position == TutorialTextPosition::Top);
        EXPECT_EQ(menu->bottomMessageText()->gameObject()->activeInHierarchy(),
                  position == TutorialTextPosition::Bottom);
        EXPECT_TRUE(menu->singleButton()->gameObject()->activeInHierarchy());
        PressSingleButton();
        Step(5);
    }
}

TEST_F(TutorialMenuTest, TheSpotlightRestsOffScreenWithoutAWorldTargetAndGoesToTheLastOneRegistered)
{
    Target("spot", TutorialObject::Type::World)->transform()->position({9.0f, 9.0f, 0.0f});
    Show(Quiet("alone"));
    EXPECT_EQ(SpotlightAt(), engine::Vector3(0.0f, -200.0f, 0.0f)) << "another step's target was lit";
    EXPECT_FLOAT_EQ(menu->haloScreen()->canvasGroup()->alpha(), 0.95f);
    EXPECT_FALSE(menu->singleButton()->gameObject()->activeInHierarchy());
    menu->Close();
    Step(5);

    Target("spot", TutorialObject::Type::World)->transform()->position({2.0f, 1.0f, 0.0f});
    Target("", TutorialObject::Type::World)->transform()->position({5.0f, 5.0f, 0.0f}); // no step
    projected.clear();
    Show(Quiet("spot"));
    // Aimed half a unit above each target's origin; the one registered last keeps the spotlight.
    ASSERT_EQ(projected.size(), 2u);
    EXPECT_EQ(projected[0], engine::Vector3(9.0f, 9.5f, 0.0f));
    EXPECT_EQ(projected[1], engine::Vector3(2.0f, 1.5f, 0.0f));
    EXPECT_EQ(SpotlightAt(), engine::Vector3(200.0f, 150.0f, 0.0f));
    EXPECT_FLOAT_EQ(menu->haloScreen()->canvasGroup()->alpha(), 0.95f);
}

// An interface target is copied over itself, above the overlay; pressing the copy runs the target
// button's own handlers, which report the target and so end the step. The copy leaves one frame after.
TEST_F(TutorialMenuTest, PressingTheCopyOfAnInterfaceTargetRunsItsHandlersAndEndsTheStep)
{
    engine::Button* original =
        MenuWidgets::CreateButton("Profile", MenuCanvas(), MenuWidgets::accent, {300.0f, 120.0f});
    MenuWidgets::Place(original->rectTransform(), {0.0f, 1.0f}, {300.0f, 120.0f}, {200.0f, -100.0f});
    original->gameObject()->GetComponentInChildren<engine::Text>()->text("Me");
    auto* mark = original->gameObject()->AddComponent<TutorialObject>();
    mark->Setup("profile", TutorialObject::Type::Interface);
    int pressed = 0;
    (void)original->onClick().AddListener([&pressed, mark] {
        ++pressed;
        mark->Interact(0);
    });
    menu->transform()->SetAsLastSibling(); // the overlay is built last in the game
    Show(Quiet("profile"));

    const std::vector<engine::GameObject*> copies = menu->currentTutorialObjects();
    ASSERT_EQ(copies.size(), 1u);
    engine::GameObject* copy = copies[0];
    EXPECT_EQ(copy->transform()->parent(), menu->transform());
    EXPECT_EQ(menu->transform()->GetChild(menu->transform()->childCount() - 1), copy->transform());
    const engine::Rect there = original->rectTransform()->worldRect();
    const engine::Rect here = copy->GetComponent<engine::RectTransform>()->worldRect();
    EXPECT_FLOAT_EQ(here.x, there.x);
    EXPECT_FLOAT_EQ(here.y, there.y);
    EXPECT_FLOAT_EQ(here.width, there.width);
    EXPECT_FLOAT_EQ(here.height, there.height);
    EXPECT_EQ(copy->GetComponentInChildren<engine::Text>()->text(), "Me");
    EXPECT_EQ(manager->tutorialObjects().size(), 2u) << "the copy's mark registers itself";

    Step(4);
    Tap(copy->GetComponent<engine::Button>());
    EXPECT_EQ(pressed, 1);
    EXPECT_EQ(Shown(), "");
    // Still there in the frame of the close, gone after the next one.
    const engine::Handle<engine::GameObject> kept(copy);
    EXPECT_TRUE(kept);
    Step();
    EXPECT_FALSE(kept);
    EXPECT_TRUE(menu->currentTutorialObjects().empty());
}

TEST_F(TutorialMenuTest, OnlyAReportFromATargetOfTheShownStepWithItsIdEndsIt)
{
    struct Case {
        const char* what;
        const char* targetStep;
        int id;
        bool ends;
    };
    const Case cases[] = {
        {"its target, its id", "press", 1, true},
        {"its target, another id", "press", 0, false},
        {"another step's target", "other", 1, false},
        {"a target of no step", "", 1, false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        TutorialAsset step = Quiet("press");
        step.objectId = 1;
        Show(step);
        Target(test.targetStep, TutorialObject::Type::World)->Interact(test.id);
        EXPECT_EQ(Shown().empty(), test.ends);
        menu->Close();
        Step(5);
    }
    // With nothing shown, a report changes nothing and calls nothing back.
    Target("press", TutorialObject::Type::World)->Interact(1);
    menu->Close();
    EXPECT_FALSE(menu->isOpen());
}

// Every rounded swipe against every drag: a step takes only the swipe along its own axis. The house
// sends diagonals to other rooms (up-right from the living room is the kitchen, not the bedroom), so a
// diagonal must not end a step that expects the pet to arrive somewhere else.
TEST_F(TutorialMenuTest, ASwipeStepEndsOnlyOnTheSwipeAlongItsAxis)
{
    const std::vector<std::pair<engine::Vector2, TutorialDrag>> swipes{
        {{0.0f, 1.0f}, TutorialDrag::Bottom_Top},  {{0.0f, -1.0f}, TutorialDrag::Top_Bottom},
        {{-1.0f, 0.0f}, TutorialDrag::Right_Left}, {{1.0f, 0.0f}, TutorialDrag::Left_Right},
        {{1.0f, 1.0f}, TutorialDrag::None},        {{-1.0f, 1.0f}, TutorialDrag::None},
        {{1.0f, -1.0f}, TutorialDrag::None},       {{-1.0f, -1.0f}, TutorialDrag::None},
    };
    for (TutorialDrag drag : {TutorialDrag::Bottom_Top, TutorialDrag::Top_Bottom, TutorialDrag::Right_Left,
                              TutorialDrag::Left_Right}) {
        for (const auto& [direction, matches] : swipes) {
            SCOPED_TRACE(::testing::Message() << "drag " << static_cast<int>(drag) << ", swipe ("
                                              << direction.x << ", " << direction.y << ")");
            TutorialAsset step = Quiet("swipe");
            step.drag = drag;
            Show(step);
            InputManager::OnDeltaDrag.Raise(direction);
            EXPECT_EQ(Shown().empty(), matches == drag);
            menu->Close();
            Step(5);
        }
    }
}

TEST_F(TutorialMenuTest, ASwipeTheHouseRefusesLeavesTheStepAndItsHintRunning)
{
    std::vector<engine::Vector2> sent;
    bool accept = false;
    menu->touchScreen()->dragSink([&](engine::Vector2 direction) {
        sent.push_back(direction);
        return accept;
    });
    TutorialAsset step = Quiet("room");
    step.drag = TutorialDrag::Left_Right;
    step.sendDragToScene = true;
    Show(step);
    InputManager::OnDeltaDrag.Raise({-1.0f, 0.0f}); // not the step's swipe: the house never hears of it
    InputManager::OnDeltaDrag.Raise({1.0f, 0.0f});
    EXPECT_EQ(Shown(), "room");
    EXPECT_EQ(menu->touchScreen()->currentDrag(), TutorialDrag::Left_Right);
    accept = true;
    InputManager::OnDeltaDrag.Raise({1.0f, 0.0f});
    EXPECT_EQ(Shown(), "");
    EXPECT_EQ(sent, (std::vector<engine::Vector2>{{1.0f, 0.0f}, {1.0f, 0.0f}}));
}

TEST_F(TutorialMenuTest, AStepEndedByItsButtonLeavesNoHintArmed)
{
    TutorialAsset both = MakeStep("both");
    both.drag = TutorialDrag::Top_Bottom;
    Show(both);
    PressSingleButton();
    EXPECT_EQ(menu->touchScreen()->currentDrag(), TutorialDrag::None);
    EXPECT_FLOAT_EQ(menu->touchScreen()->handCanvasGroup()->alpha(), 0.0f);
    Step(5);
    Show(Quiet("next"));
    InputManager::OnDeltaDrag.Raise({0.0f, -1.0f});
    EXPECT_EQ(Shown(), "next");
}

// One cycle of 1.7 s: the hand fades in over 0.3 s while it travels for 1 s, holds half a second, fades out
// from 1.1 s to 1.4 s and goes back unseen; then the cycle starts again. Read mid-phase, a frame either
// way of every phase's end.
TEST_F(TutorialMenuTest, TheHintsHandLoopsOutHoldsAndReturnsUnseen)
{
    TutorialAsset step = Quiet("hint");
    step.drag = TutorialDrag::Bottom_Top;
    Show(step);
    TutorialTouchScreen* hint = menu->touchScreen();
    const auto point = [this](const char* name) {
        engine::Transform* found = menu->transform()->Find(std::string("TouchScreen/") + name);
        return found->gameObject()->GetComponent<engine::RectTransform>()->anchoredPosition();
    };
    const engine::Vector2 destination = point("TopPoint");
    ASSERT_GT(destination.y, point("BottomPoint").y)
        << "the hand of an upward swipe starts at the bottom point";

    const int start = stepped - 1; // the overlay opened in the last frame
    const auto at = [&](int when) {
        Step(when - (stepped - start));
        return std::pair{hint->handTransform()->anchoredPosition(), hint->handCanvasGroup()->alpha()};
    };
    EXPECT_LT(at(1).first.y, point("BottomPoint").y + 0.25f * (destination.y - point("BottomPoint").y));
    EXPECT_GT(at(3).second, 0.0f); // 0.19 s: fading in
    EXPECT_LT(at(3).second, 1.0f);
    EXPECT_FLOAT_EQ(at(8).second, 1.0f);  // 0.5 s: on the way, seen
    EXPECT_EQ(at(16).first, destination); // 1 s: arrived, still seen
    EXPECT_FLOAT_EQ(at(16).second, 1.0f);
    EXPECT_EQ(at(20).first, destination); // 1.25 s: holding while it fades
    EXPECT_LT(at(20).second, 1.0f);
    EXPECT_FLOAT_EQ(at(25).second, 0.0f); // 1.56 s: unseen, on the way back
    EXPECT_LT(at(25).first.y, destination.y);
    EXPECT_FLOAT_EQ(at(35).second, 1.0f); // 2.19 s: out again in the second cycle
    EXPECT_LT(at(35).first.y, destination.y);
    EXPECT_EQ(at(44).first, destination); // 2.75 s: holding again

    menu->Close();
    EXPECT_FLOAT_EQ(hint->handCanvasGroup()->alpha(), 0.0f);
    const engine::Vector2 stopped = hint->handTransform()->anchoredPosition();
    Step(10);
    EXPECT_EQ(hint->handTransform()->anchoredPosition(), stopped);
    EXPECT_FLOAT_EQ(hint->handCanvasGroup()->alpha(), 0.0f);
}

} // namespace
} // namespace tutorial::testing
