// SPDX-License-Identifier: MIT
// Runs the real executable with no display and looks at the settings dialog it shows during start-up.

#include "tests/framework/Support/LiveBackend.h"
#include "tests/game/Pibo/PiboRun.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

using namespace pibo::test;

// The window is 540 x 960 pixels; the areas are the dialog's layout in pixels, origin bottom-left.
TEST(PiboSettings, ShowsTheSettingsDialogReadably)
{
    const std::filesystem::path shot = ShotPath("settings-dialog.png");
    std::filesystem::remove(shot);
    // Start-up holds before the sign-in, so nothing opens over the dialog.
    Orvalis::test::LiveBackend backend("PiboSettings");
    ASSERT_TRUE(backend.running());
    const PiboRun run = RunPibo({"--frames", "60", "--screenshot", shot.string(), "--hold-startup",
                                 "--show-settings", "--backend", backend.Url("")},
                                {});
    ASSERT_EQ(run.exitCode, 0) << run.log;
    EXPECT_NE(run.log.find("StartupHold: holding start-up"), std::string::npos) << run.log;

    const engine::Result<engine::Bitmap> image = engine::Bitmap::Load(shot);
    ASSERT_TRUE(image) << image.error();
    ASSERT_EQ(image->width(), 540);
    ASSERT_EQ(image->height(), 960);
    ExpectReadable(*image, {"title", 160, 810, 220, 55});
    ExpectReadable(*image, {"setting labels", 50, 370, 150, 420});
    ExpectReadable(*image, {"language caption", 235, 755, 200, 40});
    ExpectReadable(*image, {"link button labels", 60, 215, 420, 40});
    ExpectReadable(*image, {"close button label", 300, 115, 160, 45});
    ExpectReadable(*image, {"reset-tutorial button label", 160, 305, 220, 40});
    // A volume slider's knob stands out from the panel.
    EXPECT_GT(Distance(image->Get(470, 385), image->Get(200, 385)), 120);
}

} // namespace
