// SPDX-License-Identifier: MIT
#include "game/Tutorial/TutorialOffer.h"

#include "framework/Menu/MessageMenu.h"
#include "tests/game/Tutorial/TutorialScene.h"

namespace tutorial::testing {
namespace {

class TutorialOfferTest : public TutorialScene {};

// Yes starts the tour's first step; no ends the tutorial for good at once, without any step; once it
// has ended, or was declined, the question is not asked again.
TEST_F(TutorialOfferTest, YesStartsTheTourNoEndsItAndAFinishedTourIsNotOffered)
{
    for (const bool yes : {true, false}) {
        SCOPED_TRACE(yes ? "yes" : "no");
        SetUp();
        Orvalis::MessageMenu* dialog = BuildMessage();
        Steps({MakeStep(TutorialOffer::firstStep)});
        ASSERT_TRUE(TutorialOffer::Ask());
        Step(4);
        ASSERT_TRUE(dialog->isOpen());
        (yes ? dialog->multipleAcceptButton() : dialog->multipleCancelButton())->onClick().Invoke();
        Step(5);
        EXPECT_EQ(Shown(), yes ? TutorialOffer::firstStep : "");
        EXPECT_EQ(manager->isTutorial(), yes);
        EXPECT_EQ(manager->HasTutorial(), !yes);
        if (!yes) {
            EXPECT_FALSE(TutorialOffer::Ask());
            Step(4);
            EXPECT_FALSE(dialog->isOpen());
        }
    }
}

} // namespace
} // namespace tutorial::testing
