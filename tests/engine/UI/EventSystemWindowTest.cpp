// SPDX-License-Identifier: MIT
#include "UITestCanvas.h"

#include "engine/UI/Button.h"

#include <SDL.h>

namespace engine {
namespace {

using EventSystemWindowTest = UITestCanvas;

SDL_Event MouseButton(Uint32 type, int x, int y)
{
    SDL_Event event{};
    event.type = type;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.x = x;
    event.button.y = y;
    SDL_Window* window = SDL_GL_GetCurrentWindow();
    event.button.windowID = window != nullptr ? SDL_GetWindowID(window) : 0;
    return event;
}

// The whole path a player's tap takes: SDL events from the real window, through Input, to a button.
TEST_F(EventSystemWindowTest, MouseEventsFromTheWindowClickAButton)
{
    Canvas* canvas = MakeCanvas("Canvas");
    auto* button = MakeImage("Ok", canvas, {0, 0, 100, 100})->gameObject()->AddComponent<Button>();
    int clicks = 0;
    (void)button->onClick().AddListener([&] { ++clicks; });
    int frame = 0;
    Subscription pusher = Application::AddPhaseHook(FramePhase::Update, [&] {
        ++frame;
        // SDL rows grow downwards: y 910 of a 960-row window is 50 pixels above its bottom.
        if (frame == 2) {
            SDL_Event down = MouseButton(SDL_MOUSEBUTTONDOWN, 50, 910);
            SDL_PushEvent(&down);
        } else if (frame == 3) {
            SDL_Event up = MouseButton(SDL_MOUSEBUTTONUP, 60, 900);
            SDL_PushEvent(&up);
        }
    });
    Application::RunOptions options;
    options.frames = 6;
    options.width = 540;
    options.height = 960;
    ASSERT_EQ(Application::Run(options), 0);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(Screen::height(), 960);
}

} // namespace
} // namespace engine
