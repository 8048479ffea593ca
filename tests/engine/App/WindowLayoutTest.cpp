// SPDX-License-Identifier: MIT
#include "engine/App/WindowLayout.h"

#include "engine/App/Window.h"
#include "engine/Input/Input.h"
#include "engine/Platform/Screen.h"

#include <SDL.h>
#include <epoxy/gl.h>
#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(WindowLayout, OpensAtTheLargestPhoneShapeThatFitsTheDisplay)
{
    struct Case {
        int usableWidth;
        int usableHeight;
        int width;
        int height;
    };
    const Case cases[] = {
        {1366, 768 - 32, 414, 736}, // a laptop under its panel: the height decides
        {1920, 1080, 607, 1079},    // rounded down, never past the area
        {400, 1200, 400, 711},      // a tall narrow area: the width decides
        {0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        const ScreenRect::Point size = WindowLayout::FitSize(c.usableWidth, c.usableHeight);
        EXPECT_EQ(size.x, c.width) << c.usableWidth << "x" << c.usableHeight;
        EXPECT_EQ(size.y, c.height) << c.usableWidth << "x" << c.usableHeight;
        EXPECT_LE(size.y, c.usableHeight);
    }
}

TEST(WindowLayout, AWiderWindowKeepsThePhoneShapeBetweenBars)
{
    struct Case {
        int width;
        int height;
        ScreenRect view;
    };
    const Case cases[] = {
        {540, 960, {0, 0, 540, 960}},    // the shape itself
        {1000, 960, {230, 0, 540, 960}}, // wider: bars at the sides
        {540, 1200, {0, 0, 540, 1200}},  // taller: all of it, as a tall phone
        {0, 0, {0, 0, 0, 0}},            // minimised
    };
    for (const Case& c : cases) {
        EXPECT_EQ(WindowLayout::View(c.width, c.height), c.view) << c.width << "x" << c.height;
    }
}

// A real window made wider than the game: the game's screen is the middle, and a click is read in the
// game's screen pixels.
TEST(WindowLayout, TheWindowDrawsAndReadsTheGameBetweenItsBars)
{
    auto opened = Window::Open({"test", 200, 160});
    ASSERT_TRUE(opened) << opened.error();
    std::unique_ptr<Window> window = std::move(opened).value();
    window->clearColor(Color{0, 0, 0, 1});
    window->BeginFrame();
    EXPECT_EQ(Screen::width(), 90);
    EXPECT_EQ(Screen::height(), 160);
    EXPECT_EQ(Screen::origin().x, 55);
    // What the game draws lands in its part only.
    GLint viewport[4] = {};
    glGetIntegerv(GL_VIEWPORT, viewport);
    EXPECT_EQ(viewport[0], 55);
    EXPECT_EQ(viewport[2], 90);
    EXPECT_EQ(viewport[3], 160);

    SDL_Event click{};
    click.type = SDL_MOUSEBUTTONDOWN;
    click.button.button = SDL_BUTTON_LEFT;
    click.button.x = 55 + 10;
    click.button.y = 0;
    Input::Reset();
    Input::ProcessEvent(click);
    Input::Update();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_FLOAT_EQ(Input::GetTouch(0).position.x, 10.0f) << "the click is 10 pixels into the game's screen";
    Input::Reset();
    window.reset();
    Screen::SetOrigin(0, 0);
}

} // namespace
} // namespace engine
