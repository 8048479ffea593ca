// SPDX-License-Identifier: MIT
#pragma once

#include "base/Result.h"
#include "engine/Core/Event.h"
#include "engine/Core/Math.h"

#include <memory>
#include <string>

union SDL_Event;
struct SDL_Window;

namespace engine {

// The SDL window with its OpenGL 3.3 core context (functions through libepoxy). Application owns the one
// window of the game; the renderer draws into it during the Render phase. Works with
// SDL_VIDEODRIVER=offscreen, which still gives a real GL context.
class Window {
public:
    struct Options {
        std::string title = "Pibo";
        int width = 540;
        int height = 960;
        // Open instead at the largest 9:16 size that fits the display's usable area. An off-screen
        // surface has no display and keeps the size asked.
        bool fitToDisplay = false;
    };

    static Result<std::unique_ptr<Window>> Open(const Options& options);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // The drawable size in pixels.
    int width() const;
    int height() const;

    Color clearColor() const { return background; }
    void clearColor(Color value) { background = value; }

    // Raises events() once per pending platform event. Main thread only.
    void PollEvents();
    // Every platform event, for input and for the application's quit and pause handling.
    Event<const SDL_Event&>& events() { return platformEvents; }

    // Makes the context current, clears the whole window, and sets the viewport (and the Screen) to
    // the part the game draws in: see WindowLayout::View.
    void BeginFrame();
    void Present();
    // Writes the back buffer (what this frame drew, before Present) to a PNG file.
    Status Screenshot(const std::string& path) const;

private:
    Window(SDL_Window* handle, void* context) : window(handle), glContext(context) {}

    SDL_Window* window = nullptr;
    void* glContext = nullptr;
    Color background = Color::Black();
    Event<const SDL_Event&> platformEvents;
};

} // namespace engine
