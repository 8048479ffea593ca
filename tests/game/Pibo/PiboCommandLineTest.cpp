// SPDX-License-Identifier: MIT
// The real executable's command line: every option is listed by --help, and a bad one stops the game
// before any window opens.

#include "tests/game/Pibo/PiboRun.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace pibo::test;

// Runs the executable through RunPibo with different arguments and judges it by its exit code and
// captured output. Help must exit with 0 and mention each listed option, while a bad argument must
// exit with 2 and name the culprit. A new option has to be added to this list by hand to be
// covered.
TEST(PiboCommandLine, HelpListsEveryOption)
{
    const PiboRun run = RunPibo({"--help"}, {});
    ASSERT_EQ(run.exitCode, 0) << run.log;
    for (const char* option : {"--backend", "--frames", "--screenshot", "--hold-startup", "--show-settings",
                               "--show-account", "--show-fridge", "--show-menu", "--store-opens-wardrobe",
                               "--local-time", "--test-scene", "--script"}) {
        EXPECT_NE(run.log.find(option), std::string::npos) << option << " is not in\n" << run.log;
    }
}

TEST(PiboCommandLine, ABadOptionExitsWithTwoAndSaysWhy)
{
    struct Case {
        std::vector<std::string> arguments;
        const char* said;
    };
    // The two bad times fail differently: the first is well formed but names 30 February, the
    // second has the wrong layout.
    const Case cases[] = {
        {{"--frames", "0"}, "--frames"},
        {{"--frames", "ten"}, "--frames"},
        {{"--frames"}, "--frames"},
        {{"--no-such-option"}, "--no-such-option"},
        {{"--backend", "ftp://example.com"}, "backend"},
        {{"--script", "/no/such/script"}, "cannot open the script /no/such/script"},
        {{"--local-time", "2026-02-30T10:00"}, "--local-time"},
        {{"--local-time", "15/06/2026 10:00"}, "--local-time"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.front());
        const PiboRun run = RunPibo(c.arguments, {});
        EXPECT_EQ(run.exitCode, 2) << run.log;
        EXPECT_NE(run.log.find(c.said), std::string::npos) << run.log;
        // This line in the log would mean the application had started and stopped again.
        EXPECT_EQ(run.log.find("Application: stopped"), std::string::npos) << "the game ran:\n" << run.log;
    }
}

} // namespace
