// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Render/GLContextGeneration.h"

#include <SDL.h>
#include <epoxy/gl.h>
#include <gtest/gtest.h>

namespace engine::test {

// A hidden window with a GL 3.3 core context for tests that draw (offscreen video driver in ctest).
class GLTest : public ::testing::Test {
protected:
    // A 4:3 frame, small enough to draw and read back quickly.
    static constexpr int Width = 160;
    static constexpr int Height = 120;

    void SetUp() override
    {
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
        // SDL applies these attributes when the window and context are created, so they must be
        // set first.
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
        window = SDL_CreateWindow("test", 0, 0, Width, Height, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
        ASSERT_NE(window, nullptr) << SDL_GetError();
        context = SDL_GL_CreateContext(window);
        ASSERT_NE(context, nullptr) << SDL_GetError();
        // Moves on for each context made and again when it is deleted, so anything tied to an
        // earlier context can be recognised as stale.
        GLContextGeneration::Advance();
    }

    void TearDown() override
    {
        // TearDown runs even when an assertion ended SetUp early, so either handle may still be
        // null. The context goes before the window it was made for.
        if (context != nullptr) {
            SDL_GL_DeleteContext(context);
            GLContextGeneration::Advance();
        }
        if (window != nullptr) {
            SDL_DestroyWindow(window);
        }
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
};

} // namespace engine::test
