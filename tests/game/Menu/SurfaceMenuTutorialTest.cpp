// SPDX-License-Identifier: MIT
// The coverings screen's place in the tour: closing it leads on to the tour's last steps and the end of
// the tutorial only when the tour sent the player there.
#include "game/Menu/CatalogueMenuTemplate.h"
#include "game/Menu/SurfaceMenu.h"
#include "tests/game/Tutorial/TutorialScene.h"

namespace tutorial::testing {
namespace {

class SurfaceMenuTutorialTest : public TutorialScene {
protected:
    void SetUp() override
    {
        TutorialScene::SetUp();
        coverings = BuildSurfaceMenu(MenuCanvas());
        Steps({MakeStep("tutorial_10_somewhere"), MakeStep(SurfaceMenu::editionStep),
               MakeStep(SurfaceMenu::closingStep, "tutorial_40_end"), MakeStep("tutorial_40_end")});
    }

    // Runs the step to its end with its button.
    void Finish(const std::string& step)
    {
        manager->LoadTutorial(step);
        Step(12);
        ASSERT_EQ(Shown(), step);
        PressSingleButton();
        Step(12);
    }

    void OpenAndClose()
    {
        coverings->Open(nullptr, {});
        Step(12);
        coverings->Close();
        Step(12);
    }

    SurfaceMenu* coverings = nullptr;
};

TEST_F(SurfaceMenuTutorialTest, ClosingItAfterTheTourSentThePlayerThereEndsTheTutorialAfterTheLastSteps)
{
    Finish(SurfaceMenu::editionStep);
    OpenAndClose();
    EXPECT_EQ(Shown(), SurfaceMenu::closingStep);
    EXPECT_FALSE(manager->HasTutorial()) << "finished before its last steps were shown";
    PressSingleButton();
    Step(12);
    ASSERT_EQ(Shown(), "tutorial_40_end");
    PressSingleButton();
    Step(12);
    EXPECT_TRUE(manager->HasTutorial());
    EXPECT_FALSE(manager->isTutorial());
}

TEST_F(SurfaceMenuTutorialTest, ClosingItBetweenOtherStepsOfTheTourNeitherSkipsNorEndsTheTour)
{
    Finish("tutorial_10_somewhere");
    ASSERT_TRUE(manager->isTutorial());
    ASSERT_EQ(manager->currentTutorial(), nullptr);
    OpenAndClose();
    EXPECT_EQ(Shown(), "");
    Step(30);
    EXPECT_FALSE(manager->HasTutorial());
    EXPECT_TRUE(manager->isTutorial());
}

} // namespace
} // namespace tutorial::testing
