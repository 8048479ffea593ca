// SPDX-License-Identifier: MIT
#include "base/LogCapture.h"
#include "engine/Scene/Object.h"
#include "tests/game/Tutorial/TutorialScene.h"

#include <functional>

namespace tutorial::testing {
namespace {

class TutorialManagerTest : public TutorialScene {};

// Each way a request is dropped: nothing opens, no gate moves and the callback never runs, also after
// whatever was running has ended.
TEST_F(TutorialManagerTest, ADroppedRequestStartsNothingAndNeverCallsBack)
{
    struct Case {
        const char* what;
        std::function<void()> before;
        const char* key;
    };
    TutorialAsset slow = MakeStep("slow");
    slow.delayTime = 0.5f;
    TutorialAsset closed = MakeStep("closed");
    closed.allowTap = false;
    const std::vector<Case> cases{
        {"the tutorial is finished",
         [] { (void)engine::KeyValueStore::Default().SetInt(TutorialManager::key, 1); }, "closed"},
        {"no step has the key", [] {}, "Closed"},
        {"a step waits for its delay", [this] { manager->LoadTutorial("slow"); }, "closed"},
        {"a step is shown",
         [this] {
             manager->LoadTutorial("slow");
             Step(10);
         },
         "closed"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        SetUp(); // a fresh scene per case
        Steps({slow, closed});
        test.before();
        const bool tutorialBefore = manager->isTutorial();
        int called = 0;
        manager->LoadTutorial(test.key, [&called] { ++called; });
        EXPECT_TRUE(manager->allowTap()) << "the dropped step's gate was applied";
        EXPECT_EQ(manager->isTutorial(), tutorialBefore);
        Step(12);
        EXPECT_NE(Shown(), "closed");
        if (Shown() == "slow") {
            PressSingleButton();
            Step(6);
        }
        EXPECT_EQ(called, 0);
        EXPECT_EQ(manager->currentTutorial(), nullptr);
    }
}

TEST_F(TutorialManagerTest, GatesTakeTheStepsValuesAtTheRequestAndOnlyCompletingOpensThem)
{
    TutorialAsset press = MakeStep("press");
    press.delayTime = 1.0f;
    press.allowTap = false;
    press.allowPress = true;
    Steps({press});
    ASSERT_FALSE(manager->isTutorial());

    manager->LoadTutorial("press");
    // Before the delay has passed and before anything shows.
    EXPECT_TRUE(manager->isTutorial());
    EXPECT_FALSE(manager->allowTap());
    EXPECT_TRUE(manager->allowPress());
    EXPECT_EQ(Shown(), "");

    Step(17);
    ASSERT_EQ(Shown(), "press");
    PressSingleButton();
    Step(6);
    // The chain has ended; the tutorial has not.
    EXPECT_EQ(manager->currentTutorial(), nullptr);
    EXPECT_TRUE(manager->isTutorial());
    EXPECT_FALSE(manager->allowTap());

    manager->CompleteTutorial();
    EXPECT_FALSE(manager->isTutorial());
    EXPECT_TRUE(manager->allowTap());
    EXPECT_TRUE(manager->allowPress());
    EXPECT_TRUE(manager->HasTutorial());
    EXPECT_EQ(engine::KeyValueStore::Default().GetInt(TutorialManager::key), 1);
}

TEST_F(TutorialManagerTest, AStepWithoutDelayOpensOnTheNextFrameNeverInsideTheRequest)
{
    Steps({MakeStep("now")});
    manager->LoadTutorial("now");
    EXPECT_EQ(Shown(), "");
    EXPECT_FALSE(menu->isOpen());
    Step();
    EXPECT_EQ(Shown(), "now");
    EXPECT_TRUE(menu->isOpen());
}

// Each link of a chain starts its own pause plus the next step's delay after the previous overlay has
// closed, and the chain's callback runs once, after the last overlay has closed.
TEST_F(TutorialManagerTest, AChainOfThreeCallsItsCallbackOnceAfterTheLastStepHasClosed)
{
    TutorialAsset first = MakeStep("first", "second");
    first.transitionTime = 0.25f; // 4 frames
    TutorialAsset second = MakeStep("second", "third");
    second.delayTime = 0.125f; // 2 frames
    second.transitionTime = 0.25f;
    TutorialAsset third = MakeStep("third");
    third.delayTime = 0.125f;
    Steps({first, second, third});
    int calls = 0;
    int calledAt = 0;
    manager->LoadTutorial("first", [&] {
        ++calls;
        calledAt = stepped;
        EXPECT_NE(manager->currentTutorial(), nullptr)
            << "the callback runs while the last step is still current";
    });

    for (const char* name : {"first", "second"}) {
        SCOPED_TRACE(name);
        Step(8);
        ASSERT_EQ(Shown(), name);
        PressSingleButton();
        Step(4); // the closing fade: the overlay has closed at the end of this
        EXPECT_EQ(manager->currentTutorial(), nullptr);
        Step(5);
        EXPECT_EQ(Shown(), "") << "opened before its pause and delay had passed";
        EXPECT_EQ(calls, 0);
        Step();
    }
    ASSERT_EQ(Shown(), "third");
    PressSingleButton();
    Step(3);
    EXPECT_EQ(calls, 0);
    Step();
    EXPECT_EQ(calls, 1);
    const int closedAt = calledAt;
    Step(30);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(calledAt, closedAt);
}

// A menu may start a step while a chain pauses between two of its steps. The step it asked for runs;
// the chain's next step, due while it is shown, is dropped. The chain's callback is what finishes the
// tutorial, so it is not lost with the dropped step: it runs once the step that took over has ended.
TEST_F(TutorialManagerTest, AStepRequestedDuringAPauseRunsAndTheChainsCallbackWaitsForIt)
{
    TutorialAsset profile = MakeStep("profile", "goodbye");
    profile.transitionTime = 0.5f;
    TutorialAsset menuStep = MakeStep("menu_step");
    menuStep.allowTap = false;
    Steps({profile, MakeStep("goodbye"), menuStep});
    manager->LoadTutorial("profile", [this] { manager->CompleteTutorial(); });
    Step();
    PressSingleButton();
    Step(5);
    ASSERT_EQ(manager->currentTutorial(), nullptr);

    manager->LoadTutorial("menu_step"); // in the pause
    Step();
    EXPECT_EQ(Shown(), "menu_step");
    EXPECT_FALSE(manager->allowTap());
    Step(12); // the pause is over while menu_step is shown
    EXPECT_EQ(Shown(), "menu_step");
    EXPECT_FALSE(manager->HasTutorial());

    PressSingleButton();
    Step(5);
    EXPECT_TRUE(manager->HasTutorial()) << "the tutorial was never finished";
    EXPECT_FALSE(manager->isTutorial());
    EXPECT_TRUE(manager->allowTap());
    Step(20);
    EXPECT_EQ(Shown(), "") << "the dropped step came back";
}

TEST_F(TutorialManagerTest, AChainWhoseNextStepIsMissingEndsThereWithItsCallback)
{
    Steps({MakeStep("only", "missing")});
    engine::LogCapture log;
    int calls = 0;
    manager->LoadTutorial("only", [&calls] { ++calls; });
    Step();
    PressSingleButton();
    Step(6);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(log.Contains("TutorialManager: the next step missing does not exist"));
}

TEST_F(TutorialManagerTest, TheRegistryHoldsEachTargetOnceAndReadsDestroyedOnesAsNone)
{
    TutorialObject* target = Target("a", TutorialObject::Type::World);
    TutorialObject* gone = Target("a", TutorialObject::Type::World);
    target->gameObject()->SetActive(false);
    target->gameObject()->SetActive(true); // enabled a second time
    manager->SetupObject(target);
    ASSERT_EQ(manager->tutorialObjects().size(), 2u);
    EXPECT_EQ(manager->tutorialObjects()[0].get(), target);

    engine::Object::Destroy(gone->gameObject());
    Step();
    const std::vector<engine::Handle<TutorialObject>> after = manager->tutorialObjects();
    ASSERT_EQ(after.size(), 2u);
    EXPECT_EQ(after[1].get(), nullptr);

    // Entries of destroyed targets make room as new targets come.
    Target("b", TutorialObject::Type::Interface);
    EXPECT_EQ(manager->tutorialObjects().size(), 2u);
}

TEST_F(TutorialManagerTest, ATargetsReportReachesTheOverlayThroughTheManagerWhileItIsEnabled)
{
    TutorialAsset tap = MakeStep("tap");
    tap.isSingleButton = false;
    Steps({tap});
    TutorialObject* target = Target("tap", TutorialObject::Type::World);
    manager->LoadTutorial("tap");
    Step();
    manager->enabled(false);
    target->Interact(0);
    EXPECT_EQ(Shown(), "tap");
    manager->enabled(true);
    target->Interact(0);
    EXPECT_EQ(Shown(), "");
}

} // namespace
} // namespace tutorial::testing
