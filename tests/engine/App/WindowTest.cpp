// SPDX-License-Identifier: MIT
#include "engine/App/Window.h"
#include "engine/App/Application.h"
#include "engine/App/Time.h"

#include <gtest/gtest.h>

#define STB_IMAGE_IMPLEMENTATION
#include <stb_image.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>

namespace engine {
namespace {

// Opens real windows and checks the pictures they write, first through Window directly and then
// through a whole Application::Run. OutputPath deletes any earlier picture of the same name, so a
// file found afterwards was written by this run. Without PIBO_BINARY_DIR the pictures go below the
// current directory.
std::filesystem::path OutputPath(const char* name)
{
    const char* binary = std::getenv("PIBO_BINARY_DIR");
    std::filesystem::path dir =
        std::filesystem::path(binary != nullptr ? binary : ".") / "test-data" / "window";
    std::filesystem::create_directories(dir);
    std::filesystem::remove(dir / name);
    return dir / name;
}

TEST(Window, ScreenshotReadsWhatThisFrameCleared)
{
    auto opened = Window::Open({"test", 64, 48});
    ASSERT_TRUE(opened) << opened.error();
    std::unique_ptr<Window> window = std::move(opened).value();
    EXPECT_EQ(window->width(), 64);
    EXPECT_EQ(window->height(), 48);
    window->clearColor(Color{1, 0, 0, 0}); // alpha zero on purpose: the picture is opaque anyway
    window->BeginFrame();
    std::filesystem::path path = OutputPath("red.png");
    // Taken before Present, because the back buffer's content is undefined once it has been
    // swapped.
    ASSERT_TRUE(window->Screenshot(path.string()));
    window->Present();

    int w = 0, h = 0, channels = 0;
    // Asking for 4 channels fixes the layout at RGBA whatever the file stores, so pixels[3] is the
    // first pixel's alpha.
    unsigned char* pixels = stbi_load(path.string().c_str(), &w, &h, &channels, 4);
    ASSERT_NE(pixels, nullptr);
    EXPECT_EQ(w, 64);
    EXPECT_EQ(h, 48);
    EXPECT_EQ(pixels[0], 255);
    EXPECT_EQ(pixels[1], 0);
    EXPECT_EQ(pixels[3], 255);
    stbi_image_free(pixels);
}

TEST(Window, ScreenshotToAnUnwritablePathFails)
{
    auto opened = Window::Open({"test", 16, 16});
    ASSERT_TRUE(opened) << opened.error();
    (*opened)->BeginFrame();
    EXPECT_FALSE((*opened)->Screenshot("/nonexistent-dir/x.png"));
}

TEST(ApplicationRun, HoldsTheTargetFrameRateAndWritesTheLastFrameOnQuit)
{
    Application::Reset();
    Application::targetFrameRate(30);
    int rendered = 0;
    // Quit during frame 5 still lets that frame render, which is why both counts below are 5.
    Subscription quitAtFive = Application::AddPhaseHook(FramePhase::Update, [] {
        if (Time::frameCount() == 5) {
            Application::Quit();
        }
    });
    Subscription render = Application::AddPhaseHook(FramePhase::Render, [&] {
        ++rendered;
        // The window exists only while Run is going; after it returns, the pointer is null again.
        EXPECT_NE(Application::window(), nullptr);
    });
    std::filesystem::path path = OutputPath("quit.png");
    auto started = std::chrono::steady_clock::now();
    int code = Application::Run({0, path.string(), "test", 32, 32});
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    // Replaces the 30, so that later tests in this process do not inherit it.
    Application::targetFrameRate(-1);

    EXPECT_EQ(code, 0);
    EXPECT_EQ(Time::frameCount(), 5);
    EXPECT_EQ(rendered, 5);
    // That is about 0.133 s. There is no upper bound, since a busy machine may take longer.
    EXPECT_GE(seconds, 4.0 / 30.0); // five frames at 30 per second take at least four intervals
    EXPECT_TRUE(std::filesystem::exists(path));
    EXPECT_EQ(Application::window(), nullptr);
    Application::Reset();
}

} // namespace
} // namespace engine
