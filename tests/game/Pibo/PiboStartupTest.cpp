// SPDX-License-Identifier: MIT
// Runs the real executable with no display and looks at what it drew at start-up.

#include "engine/Platform/Platform.h"
#include "engine/Render/Bitmap.h"
#include "framework/Base/Version.h"
#include "tests/framework/Support/LiveBackend.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <unistd.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

extern char** environ;

namespace {

struct PiboRun {
    int exitCode = -1;
    std::string log;
};

// Starts pibo with the arguments and extra environment, waits for it, and returns its exit code and
// its standard error.
PiboRun RunPibo(std::vector<std::string> arguments, const std::map<std::string, std::string>& environment)
{
    const std::filesystem::path binary = std::filesystem::path(std::getenv("PIBO_BINARY_DIR")) / "pibo";
    const std::filesystem::path logFile =
        std::filesystem::path(std::getenv("XDG_DATA_HOME")) / "pibo-run.log";
    std::filesystem::create_directories(logFile.parent_path());

    std::vector<std::string> variables;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        variables.emplace_back(*entry);
    }
    for (const auto& [name, value] : environment) {
        variables.push_back(name + "=" + value);
    }
    arguments.insert(arguments.begin(), binary.string());
    std::vector<char*> argv;
    for (std::string& argument : arguments) {
        argv.push_back(argument.data());
    }
    argv.push_back(nullptr);
    std::vector<char*> envp;
    for (std::string& variable : variables) {
        envp.push_back(variable.data());
    }
    envp.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 2, logFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t child = 0;
    PiboRun run;
    if (posix_spawn(&child, binary.c_str(), &actions, nullptr, argv.data(), envp.data()) == 0) {
        int status = 0;
        waitpid(child, &status, 0);
        run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    posix_spawn_file_actions_destroy(&actions);
    std::ifstream in(logFile);
    run.log.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return run;
}

// A rectangle of the screenshot in pixels, origin bottom-left.
struct Area {
    const char* what;
    int x;
    int y;
    int width;
    int height;
};

int Distance(engine::Color32 a, engine::Color32 b)
{
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}

// Text drawn over a plain background leaves a share of pixels that differ clearly from the area's most
// common colour: neither none (nothing drawn) nor nearly all (no background, or noise).
void ExpectReadable(const engine::Bitmap& shot, const Area& area)
{
    std::map<std::uint32_t, int> counts;
    for (int y = area.y; y < area.y + area.height; ++y) {
        for (int x = area.x; x < area.x + area.width; ++x) {
            const engine::Color32 c = shot.Get(x, y);
            ++counts[(static_cast<std::uint32_t>(c.r) << 16) | (static_cast<std::uint32_t>(c.g) << 8) | c.b];
        }
    }
    std::uint32_t common = 0;
    int most = 0;
    for (const auto& [colour, count] : counts) {
        if (count > most) {
            most = count;
            common = colour;
        }
    }
    const engine::Color32 background{static_cast<std::uint8_t>(common >> 16), static_cast<std::uint8_t>(common >> 8),
                                     static_cast<std::uint8_t>(common), 255};
    int differing = 0;
    for (int y = area.y; y < area.y + area.height; ++y) {
        for (int x = area.x; x < area.x + area.width; ++x) {
            differing += Distance(shot.Get(x, y), background) > 120 ? 1 : 0;
        }
    }
    const double share = static_cast<double>(differing) / (area.width * area.height);
    EXPECT_GT(share, 0.02) << area.what << ": nothing drawn over the background";
    EXPECT_LT(share, 0.6) << area.what << ": no plain background behind it";
}

std::filesystem::path ShotPath(const char* name)
{
    return std::filesystem::path(std::getenv("XDG_DATA_HOME")) / name;
}

// The window is 540 x 960 and the menu canvas is laid out for 1080 x 1920, so one canvas unit is half a
// pixel; the areas below are the menus' layouts in pixels.
TEST(PiboStartup, ShowsTheProgressScreenWithItsBar)
{
    const std::filesystem::path shot = ShotPath("startup-progress.png");
    std::filesystem::remove(shot);
    Orvalis::test::LiveBackend backend("PiboStartup.Progress");
    ASSERT_TRUE(backend.running());
    const PiboRun run =
        RunPibo({"--frames", "45", "--screenshot", shot.string(), "--hold-startup", "--backend", backend.Url("")}, {});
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

// The status gate against a real backend: in maintenance the one-button message stops start-up; with a
// newer version on the server the yes/no version dialog waits for the player.
TEST(PiboStartup, TheBackendsStatusGatesStartUp)
{
    const Orvalis::Version own = *Orvalis::Version::Parse(engine::Platform::ApplicationVersion());
    const std::string newer = std::to_string(own.major) + "." + std::to_string(own.minor + 1) + ".0";
    struct Case {
        const char* name;
        std::vector<std::string> server;
        const char* logged;
        const char* notLogged;
    };
    const Case cases[] = {
        {"maintenance", {"--status", "Inactive"}, "Initialization failed at StatusManager", "is older than the backend's"},
        {"version", {"--server-version", newer}, "is older than the backend's version", "Initialization failed at"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Orvalis::test::LiveBackend backend(std::string("PiboStartup.") + c.name, c.server);
        ASSERT_TRUE(backend.running());
        const std::filesystem::path shot = ShotPath((std::string("startup-") + c.name + ".png").c_str());
        std::filesystem::remove(shot);
        // The option and the environment variable mean the same; the option wins.
        const PiboRun run = RunPibo({"--frames", "60", "--screenshot", shot.string(), "--backend", backend.Url("")},
                                    {{"PIBO_BACKEND", "http://127.0.0.1:1"}});
        ASSERT_EQ(run.exitCode, 0) << run.log;
        EXPECT_NE(run.log.find(c.logged), std::string::npos) << run.log;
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
    const PiboRun run = RunPibo({"--frames", "60", "--screenshot", shot.string(), "--backend", backend.Url("")}, {});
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
    EXPECT_NE(run.log.find("main: no backend to use: --backend: plain http is allowed only to this machine"), std::string::npos) << run.log;
}

} // namespace
