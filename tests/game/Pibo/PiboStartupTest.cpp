// SPDX-License-Identifier: MIT
// Runs the real executable with no display and looks at what it drew at start-up.

#include "tests/game/Pibo/PiboRun.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

using namespace pibo::test;

// The window is 540 x 960 and the menu canvas is laid out for 1080 x 1920, so one canvas unit is half a
// pixel; the areas below are the menus' layouts in pixels.
TEST(PiboStartup, ShowsTheProgressScreenWithItsBar)
{
    const std::filesystem::path shot = ShotPath("startup-progress.png");
    std::filesystem::remove(shot);
    const PiboRun run = RunPibo({"--frames", "45", "--screenshot", shot.string(), "--hold-startup"}, {});
    ASSERT_EQ(run.exitCode, 0) << run.log;
    EXPECT_NE(run.log.find("StartupHold: holding start-up"), std::string::npos) << run.log;

    const engine::Result<engine::Bitmap> image = engine::Bitmap::Load(shot);
    ASSERT_TRUE(image) << image.error();
    ASSERT_EQ(image->width(), 540);
    ASSERT_EQ(image->height(), 960);
    ExpectReadable(*image, {"title", 45, 505, 450, 130});
    // The bar's track is darker than the backdrop around it.
    const engine::Color32 backdrop = image->Get(20, 350);
    const engine::Color32 track = image->Get(270, 350);
    EXPECT_GT(Distance(backdrop, track), 60);
}

TEST(PiboStartup, AFailedCloudStartOrSignInShowsTheErrorDialog)
{
    struct Case {
        const char* failingStep;
        const char* logLine;
    };
    for (const Case c : {Case{"initialize", "ApplicationManager: the cloud services did not start"},
                         Case{"signin", "ApplicationManager: the anonymous sign-in failed"}}) {
        SCOPED_TRACE(c.failingStep);
        const std::filesystem::path shot = ShotPath((std::string("startup-failure-") + c.failingStep + ".png").c_str());
        std::filesystem::remove(shot);
        const PiboRun run =
            RunPibo({"--frames", "45", "--screenshot", shot.string()}, {{"PIBO_CLOUD_SERVICES_FAIL", c.failingStep}});
        ASSERT_EQ(run.exitCode, 0) << run.log;
        EXPECT_NE(run.log.find(c.logLine), std::string::npos) << run.log;
        EXPECT_EQ(run.log.find("ApplicationInitializer: start-up finished"), std::string::npos) << run.log;

        const engine::Result<engine::Bitmap> image = engine::Bitmap::Load(shot);
        ASSERT_TRUE(image) << image.error();
        ASSERT_EQ(image->width(), 540);
        ASSERT_EQ(image->height(), 960);
        // The panel is centred; its message sits above the button.
        ExpectReadable(*image, {"message", 70, 480, 400, 110});
        ExpectReadable(*image, {"button label", 200, 380, 140, 60});
    }
}

} // namespace
