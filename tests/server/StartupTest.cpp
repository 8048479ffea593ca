// SPDX-License-Identifier: MIT
#include "BackendTest.h"

namespace backend::test {
namespace {

using Startup = BackendTest;

// Runs the server program with a set of command lines and checks its exit code together with the
// text it printed. The help test expects a normal end, while the refusal test walks a table of
// arguments that must each end the program with an error. The fixture's own server keeps running
// meanwhile, so its port is really taken for the first case.
TEST_F(Startup, HelpListsEveryOption)
{
    BackendProcess::Outcome help = BackendProcess::Run({"--help"});
    EXPECT_EQ(help.exitCode, 0);
    for (const char* option : {"--port", "--data", "--outbox", "--server-version", "--status",
                               "--code-lifetime", "--token-lifetime", "--password-cost", "--set-status"}) {
        EXPECT_NE(help.output.find(option), std::string::npos) << option;
    }
}

// Each of these would otherwise start a server that loses or splits what it is sent.
TEST_F(Startup, RefusesWhatItCannotServeWithAClearError)
{
    struct Case {
        std::string what;
        std::vector<std::string> arguments;
        std::string says;
    };
    const std::string busyPort = std::to_string(server->port());
    const std::vector<Case> cases{
        {"a port already served",
         {"--port", busyPort, "--data", (directory / "second.sqlite").string()},
         "in use"},
        {"a data folder that does not exist",
         {"--port", "0", "--data", (directory / "missing" / "b.sqlite").string()},
         "does not exist"},
        {"an outbox folder that does not exist",
         {"--port", "0", "--data", (directory / "third.sqlite").string(), "--outbox",
          (directory / "none" / "o.txt").string()},
         "does not exist"},
        {"an unknown option", {"--prot", "1"}, "--help"},
    };
    for (const Case& c : cases) {
        BackendProcess::Outcome outcome = BackendProcess::Run(c.arguments);
        EXPECT_NE(outcome.exitCode, 0) << c.what;
        // Run gives -1 for a process that did not end by itself, so a refusal needs a code that is
        // neither 0 nor -1. Without this check a server that wrongly started serving would pass
        // the line above.
        EXPECT_NE(outcome.exitCode, -1) << c.what << ": it kept running";
        EXPECT_NE(outcome.output.find(c.says), std::string::npos) << c.what << ": " << outcome.output;
    }
    EXPECT_FALSE(std::filesystem::exists(directory / "missing")) << "a missing folder is not made";
    EXPECT_TRUE(server->Get("/status").success) << "the first server still serves";
}

} // namespace
} // namespace backend::test
