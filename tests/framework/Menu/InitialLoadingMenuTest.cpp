// SPDX-License-Identifier: MIT
#include "framework/Menu/InitialLoadingMenu.h"

#include "engine/UI/Slider.h"
#include "tests/support/MenuScene.h"

namespace Orvalis {
namespace {

using InitialLoadingMenuTest = testing::MenuScene;

TEST_F(InitialLoadingMenuTest, SetValueClampsAndFadesOverAFifthOfASecond)
{
    struct Case {
        float asked;
        float reached;
    };
    // One menu serves all the cases, so each move starts where the last one ended: 0.5, then 1,
    // then 0. Neighbouring targets must differ, or the "still moving" check would fail.
    InitialLoadingMenu* menu = BuildProgress();
    for (const Case c :
         {Case{0.5f, 0.5f}, Case{1.7f, 1.0f}, Case{-0.5f, 0.0f}, Case{1.0f / 3.0f, 1.0f / 3.0f}}) {
        menu->SetValue(c.asked);
        // Frames last 1/16 s, so three steps make 0.1875 s, just short of the 0.2 s move, and the
        // fourth passes its end.
        Step(3);
        EXPECT_NE(menu->loadingBar()->value(), c.reached) << c.asked << ": still moving";
        Step(1);
        EXPECT_FLOAT_EQ(menu->loadingBar()->value(), c.reached) << c.asked;
    }
}

TEST_F(InitialLoadingMenuTest, OpenStartsTheBarAtZeroAndCloseHoldsItAtOne)
{
    InitialLoadingMenu* menu = BuildProgress();
    // Moves the bar off zero, so that the reset in Open can be seen.
    menu->loadingBar()->value(0.6f);
    menu->Open();
    EXPECT_FLOAT_EQ(menu->loadingBar()->value(), 0.0f);
    Step(4);

    // A bar move still running when the menu closes must not pull the bar back down.
    menu->SetValue(0.75f);
    Step(1);
    bool closed = false;
    menu->Close([&] { closed = true; });
    EXPECT_FLOAT_EQ(menu->loadingBar()->value(), 1.0f);
    // Four frames cover both the rest of the interrupted move and the closing fade.
    for (int i = 0; i < 4; ++i) {
        Step();
        EXPECT_FLOAT_EQ(menu->loadingBar()->value(), 1.0f) << "frame " << i;
    }
    EXPECT_TRUE(closed);
}

} // namespace
} // namespace Orvalis
