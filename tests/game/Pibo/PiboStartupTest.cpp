// SPDX-License-Identifier: MIT
// Runs the real executable with no display and looks at what it drew at start-up.

#include "engine/Platform/Platform.h"
#include "framework/Base/Version.h"
#include "tests/framework/Support/LiveBackend.h"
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
    Orvalis::test::LiveBackend backend("PiboStartup.Progress");
    ASSERT_TRUE(backend.running());
    const PiboRun run = RunPibo(
        {"--frames", "45", "--screenshot", shot.string(), "--hold-startup", "--backend", backend.Url("")},
        {});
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
        const std::filesystem::path shot =
            ShotPath((std::string("startup-failure-") + c.failingStep + ".png").c_str());
        std::filesystem::remove(shot);
        const PiboRun run = RunPibo({"--frames", "45", "--screenshot", shot.string()},
                                    {{"PIBO_CLOUD_SERVICES_FAIL", c.failingStep}});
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

// The status gate against a real backend: in maintenance the one-button message stops start-up; with a
// newer version on the server the yes/no version dialog waits for the player.
TEST(PiboStartup, TheBackendsStatusGatesStartUp)
{
    const Orvalis::Version own = *Orvalis::Version::Parse(engine::Platform::ApplicationVersion());
    const std::string newer = std::to_string(own.major) + "." + std::to_string(own.minor + 1) + ".0";
    struct Case {
        const char* name;
        std::vector<std::string> server;
        std::vector<std::string> logged;
        const char* notLogged;
    };
    const Case cases[] = {
        {"maintenance",
         {"--status", "Inactive"},
         {"StatusManager: the backend gave status Inactive", "Initialization failed at StatusManager"},
         "is older than the backend's"},
        {"version",
         {"--server-version", newer},
         {"is older than the backend's version"},
         "Initialization failed at"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Orvalis::test::LiveBackend backend(std::string("PiboStartup.") + c.name, c.server);
        ASSERT_TRUE(backend.running());
        const std::filesystem::path shot = ShotPath((std::string("startup-") + c.name + ".png").c_str());
        std::filesystem::remove(shot);
        // The option and the environment variable mean the same; the option wins.
        const PiboRun run =
            RunPibo({"--frames", "60", "--screenshot", shot.string(), "--backend", backend.Url("")},
                    {{"PIBO_BACKEND", "http://127.0.0.1:1"}});
        ASSERT_EQ(run.exitCode, 0) << run.log;
        for (const std::string& line : c.logged) {
            EXPECT_NE(run.log.find(line), std::string::npos) << line << "\n" << run.log;
        }
        EXPECT_EQ(run.log.find(c.notLogged), std::string::npos) << run.log;
        EXPECT_EQ(run.log.find("ApplicationInitializer: start-up finished"), std::string::npos) << run.log;

        const engine::Result<engine::Bitmap> image = engine::Bitmap::Load(shot);
        ASSERT_TRUE(image) << image.error();
        ExpectReadable(*image, {"message", 70, 480, 400, 110});
    }
}

TEST(PiboStartup, WithNoSignInRememberedStartUpWaitsAtThePlayMenu)
{
    Orvalis::test::LiveBackend backend("PiboStartup.PlayMenu");
    ASSERT_TRUE(backend.running());
    // A device that never signed in.
    const std::filesystem::path store = std::filesystem::path(std::getenv("XDG_DATA_HOME")) / "pibo";
    for (const char* file : {"settings.sqlite", "settings.sqlite-wal", "settings.sqlite-shm"}) {
        std::filesystem::remove(store / file);
    }
    const std::filesystem::path shot = ShotPath("startup-play-menu.png");
    std::filesystem::remove(shot);
    const PiboRun run =
        RunPibo({"--frames", "60", "--screenshot", shot.string(), "--backend", backend.Url("")}, {});
    ASSERT_EQ(run.exitCode, 0) << run.log;
    EXPECT_EQ(run.log.find("Initialization failed at"), std::string::npos) << run.log;
    EXPECT_EQ(run.log.find("ApplicationInitializer: start-up finished"), std::string::npos) << run.log;

    const engine::Result<engine::Bitmap> image = engine::Bitmap::Load(shot);
    ASSERT_TRUE(image) << image.error();
    // The title above, the login and guest buttons below it.
    ExpectReadable(*image, {"title", 90, 640, 360, 100});
    ExpectReadable(*image, {"login button", 80, 361, 380, 85});
    ExpectReadable(*image, {"guest button", 80, 256, 380, 85});
}

TEST(PiboStartup, RefusesABackendThatWouldCarryPasswordsInTheClear)
{
    const PiboRun run = RunPibo({"--frames", "1", "--backend", "http://pibo-backend.invalid:8787"}, {});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.log.find("main: no backend to use: --backend: plain http is allowed only to this machine"),
              std::string::npos)
        << run.log;
}

} // namespace
