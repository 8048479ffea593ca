// SPDX-License-Identifier: MIT
#include "UITestCanvas.h"

#include "engine/UI/SafeArea.h"

#include <cstdlib>

namespace engine {
namespace {

// Checks that a SafeArea component keeps its rectangle inside the screen minus its insets. A test
// writes the insets to an environment variable, sets the screen size and steps a frame, after
// which the anchors must match. The variable belongs to the whole process, so it is cleared after
// each test.
class SafeAreaTest : public UITestCanvas {
protected:
    void TearDown() override
    {
        unsetenv(std::string(Screen::insetVariable).c_str());
        UITestCanvas::TearDown();
    }
    static void Inset(const char* topRightBottomLeft)
    {
        setenv(std::string(Screen::insetVariable).c_str(), topRightBottomLeft, 1);
    }
};

TEST_F(SafeAreaTest, AnchorsTheRectangleToTheSafeAreaAndFollowsAResize)
{
    Screen::SetSize(1080, 2340);
    Inset("120,0,0,0"); // a notch at the top
    Canvas* canvas = MakeCanvas("Canvas");
    auto* area = static_cast<RectTransform*>(
        GameObject::Create<RectTransform>("Safe", canvas->transform())->transform());
    area->anchorMin({0, 0});
    area->anchorMax({1, 1});
    area->sizeDelta({0, 0});
    auto* safe = area->gameObject()->AddComponent<SafeArea>();
    Frame();
    EXPECT_EQ(area->anchorMin(), (Vector2{0, 0}));
    // The inset takes 120 off the top of 2340, which leaves 2220; the anchor is that height as a
    // share of the whole.
    EXPECT_NEAR(area->anchorMax().y, 2220.0f / 2340.0f, 1e-6f);
    EXPECT_EQ(area->worldRect(), (Rect{0, 0, 1080, 2220}));
    EXPECT_EQ(safe->lastSafeArea(), (ScreenRect{0, 0, 1080, 2220}));

    // Turned on its side, the notch now on the left.
    Inset("0,0,0,120");
    Screen::SetSize(2340, 1080);
    Frame();
    EXPECT_EQ(area->worldRect(), (Rect{120, 0, 2220, 1080}));
}

} // namespace
} // namespace engine
