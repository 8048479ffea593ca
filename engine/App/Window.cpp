// SPDX-License-Identifier: MIT
#include "engine/App/Window.h"

#include "base/Log.h"
#include "engine/App/WindowLayout.h"
#include "engine/Platform/Screen.h"

#include <SDL.h>
#include <epoxy/gl.h>

// The one definition of the PNG writer in the whole program; other modules include the header only.
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

#include <string_view>
#include <vector>

namespace engine {

namespace {

// SDL's video subsystem is shared by every window; count the users so the last one shuts it down.
int videoUsers = 0;

// Shrinks or grows width x height to the largest 9:16 size within the first display's usable area,
// less `frame` pixels of window decoration in height. Leaves them as they are where there is no real
// display to measure.
void FitToDisplay(int& width, int& height, int frame = 0)
{
    const char* driver = SDL_GetCurrentVideoDriver();
    SDL_Rect usable{};
    if (driver == nullptr || std::string_view(driver) == "offscreen" || std::string_view(driver) == "dummy" ||
        SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 || usable.h <= frame) {
        return;
    }
    const ScreenRect::Point fitted = WindowLayout::FitSize(usable.w, usable.h - frame);
    if (fitted.x > 0 && fitted.y > 0) {
        width = fitted.x;
        height = fitted.y;
    }
}

} // namespace

Result<std::unique_ptr<Window>> Window::Open(const Options& options)
{
    if (videoUsers == 0 && SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        return Result<std::unique_ptr<Window>>::Fail(
            fmt::format("Window: SDL could not start video: {}", SDL_GetError()));
    }
    ++videoUsers;
    auto fail = [](std::string reason) {
        if (--videoUsers == 0) {
            SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        }
        return Result<std::unique_ptr<Window>>::Fail(std::move(reason));
    };

    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);

    int width = options.width;
    int height = options.height;
    if (options.fitToDisplay) {
        FitToDisplay(width, height);
    }
    SDL_Window* handle =
        SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                         SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_RESIZABLE);
    if (handle == nullptr) {
        return fail(fmt::format("Window: SDL could not open a window: {}", SDL_GetError()));
    }
    SDL_GLContext context = SDL_GL_CreateContext(handle);
    if (context == nullptr) {
        std::string reason = fmt::format("Window: no OpenGL 3.3 core context: {}", SDL_GetError());
        SDL_DestroyWindow(handle);
        return fail(std::move(reason));
    }
    SDL_GL_MakeCurrent(handle, context);
    // The application holds the frame rate itself; waiting for vertical sync as well would halve it.
    SDL_GL_SetSwapInterval(0);
    if (options.fitToDisplay) {
        // The frame is known only once the window exists: keep its title bar on the display too.
        int top = 0;
        int left = 0;
        int bottom = 0;
        int right = 0;
        if (SDL_GetWindowBordersSize(handle, &top, &left, &bottom, &right) == 0 && top + bottom > 0) {
            int framedWidth = width;
            int framedHeight = height;
            FitToDisplay(framedWidth, framedHeight, top + bottom);
            if (framedHeight < height) {
                width = framedWidth;
                height = framedHeight;
                SDL_SetWindowSize(handle, width, height);
                SDL_SetWindowPosition(handle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
            }
        }
    }
    Log::Info("Window: {}x{} with OpenGL {} ({})", width, height,
              reinterpret_cast<const char*>(glGetString(GL_VERSION)),
              reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
    return Result<std::unique_ptr<Window>>::Ok(std::unique_ptr<Window>(new Window(handle, context)));
}

Window::~Window()
{
    SDL_GL_DeleteContext(static_cast<SDL_GLContext>(glContext));
    SDL_DestroyWindow(window);
    if (--videoUsers == 0) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    }
}

int Window::width() const
{
    int w = 0;
    int h = 0;
    SDL_GL_GetDrawableSize(window, &w, &h);
    return w;
}

int Window::height() const
{
    int w = 0;
    int h = 0;
    SDL_GL_GetDrawableSize(window, &w, &h);
    return h;
}

void Window::PollEvents()
{
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        platformEvents.Raise(event);
    }
}

void Window::BeginFrame()
{
    SDL_GL_MakeCurrent(window, static_cast<SDL_GLContext>(glContext));
    const int w = width();
    const int h = height();
    glViewport(0, 0, w, h);
    glClearColor(background.r, background.g, background.b, background.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    const ScreenRect view = WindowLayout::View(w, h);
    Screen::SetOrigin(view.x, view.y);
    Screen::SetSize(view.width, view.height);
    glViewport(view.x, view.y, view.width, view.height);
}

void Window::Present()
{
    // A swap of an off-screen surface does nothing, and then nothing ever hands the frame's commands
    // to the GL: a software GL keeps every frame's queued work (and its copies of the data) for ever.
    glFlush();
    SDL_GL_SwapWindow(window);
}

Status Window::Screenshot(const std::string& path) const
{
    int w = width();
    int h = height();
    if (w <= 0 || h <= 0) {
        return Status::Fail("Window: the window has no pixels to capture");
    }
    std::vector<unsigned char> pixels(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
    glReadBuffer(GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // A window is opaque on screen whatever alpha the drawing left behind.
    for (std::size_t i = 3; i < pixels.size(); i += 4) {
        pixels[i] = 255;
    }
    // GL's rows run bottom-up; PNG's top-down.
    stbi_flip_vertically_on_write(1);
    if (stbi_write_png(path.c_str(), w, h, 4, pixels.data(), w * 4) == 0) {
        return Status::Fail(fmt::format("Window: could not write the screenshot to {}", path));
    }
    Log::Info("Window: screenshot written to {}", path);
    return Status::Ok();
}

} // namespace engine
