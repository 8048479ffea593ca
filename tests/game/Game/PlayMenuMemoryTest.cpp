// SPDX-License-Identifier: MIT
// The play menu left up for 600 frames, drawn by the real renderer into an off-screen window under a
// software GL held to one thread (where work that is queued and never flushed piles up fastest), must
// not grow the process's memory frame by frame.
#include "engine/App/Application.h"
#include "engine/App/Window.h"
#include "engine/Data/StringTables.h"
#include "engine/Platform/Screen.h"
#include "engine/Render/GLContextGeneration.h"
#include "engine/Render/GLRenderer.h"
#include "framework/Management/Localization/LocalizationManager.h"
#include "framework/Menu/InitialLoadingMenu.h"
#include "framework/Menu/User/UserPlayMenu.h"
#include "game/Game/HouseMenus.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace {

// Resident memory in bytes, from the kernel's page counts.
long ResidentBytes()
{
    std::ifstream statm("/proc/self/statm");
    long total = 0;
    long resident = 0;
    statm >> total >> resident;
    return resident * sysconf(_SC_PAGESIZE);
}

TEST(PlayMenuMemory, SixHundredFramesKeepTheMemoryFlat)
{
#if defined(__SANITIZE_ADDRESS__)
    // The address sanitizer holds freed blocks back from reuse, so resident memory grows by design.
    GTEST_SKIP() << "resident memory means nothing under the address sanitizer";
#endif
    // Read when the GL starts, so it is set before the window opens.
    setenv("LP_NUM_THREADS", "1", 1);
    engine::Application::Reset();
    engine::Screen::SetSize(540, 960);
    engine::Result<std::unique_ptr<engine::Window>> opened = engine::Window::Open({"pibo", 540, 960});
    ASSERT_TRUE(opened) << opened.error();
    std::unique_ptr<engine::Window> window = std::move(opened).value();
    engine::GLContextGeneration::Advance();
    {
        engine::GLRenderer renderer;
        engine::StringTables tables(std::filesystem::path(std::getenv("PIBO_SOURCE_DIR")) / "assets" /
                                    "Localization");
        Orvalis::LocalizationManager::instance()->tables(tables);
        Orvalis::LocalizationManager::instance()->Initialize({});
        tables.Poll();
        HouseMenus::Build();
        Orvalis::InitialLoadingMenu::instance()->Open();
        Orvalis::UserPlayMenu::instance()->Open();
        const auto frames = [&](int count) {
            for (int i = 0; i < count; ++i) {
                engine::Application::StepFrame(1.0f / 30.0f);
                window->BeginFrame();
                renderer.Render();
                window->Present();
            }
        };
        // The first frames make what is kept: fonts, text textures, buffers.
        frames(60);
        const long settled = ResidentBytes();
        frames(600);
        const long grown = ResidentBytes() - settled;
        // A leak of a frame's worth of pixels (two megabytes at this size) would be over a gigabyte here.
        EXPECT_LT(grown, 32L * 1024 * 1024) << "grew " << grown / 1024 << " KiB over 600 frames";
        engine::Application::Reset();
    }
    window.reset();
    engine::GLContextGeneration::Advance();
}

} // namespace
