// SPDX-License-Identifier: MIT
#include "engine/Platform/AnalyticsSink.h"
#include "engine/Platform/CloudServices.h"

#include "base/LogCapture.h"
#include "base/Paths.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>

namespace engine {
namespace {

// Exercises the cloud service start-up and the analytics file without a network. Cloud requests
// never complete inside the call that makes them: the result is held until Poll, which the test
// calls by hand to see each step. Analytics events are refused until collection is started, then
// written to a file that the test reads back line by line.
TEST(CloudServices, StartsAndSignsInOrFailsAsConfigured)
{
    struct Case {
        const char* failSetting;
        std::string environment;
        bool started;
        bool signedIn;
    };
    // A failed start also fails the sign-in, even where only "initialize" is listed, and an empty
    // environment name fails the start with no failure configured.
    for (const Case& c :
         {Case{"", "development", true, true}, Case{"initialize", "production", false, false},
          Case{"signin", "production", true, false}, Case{"initialize,signin", "development", false, false},
          Case{"", "", false, false}}) {
        // Set before the services object is built, so the setting is in place whenever it gets
        // read.
        setenv(std::string(CloudServices::failVariable).c_str(), c.failSetting, 1);
        LogCapture log;
        CloudServices services;
        std::optional<Status> started, signedIn;
        services.Initialize(c.environment, [&](Status status) {
            // Sign-in is requested while Poll is delivering the start result. Poll must leave such
            // a new request for its next call, which the check that signedIn is still empty after
            // the first poll relies on.
            started = status;
            // Start-up signs in from the start's completion; that completes on a later poll too.
            services.SignInAnonymously([&](Status inner) { signedIn = inner; });
        });
        EXPECT_FALSE(started) << "completion must wait for a poll";
        services.Poll();
        // Fatal on purpose, because the optional is dereferenced further down.
        ASSERT_TRUE(started) << c.failSetting;
        EXPECT_FALSE(signedIn);
        services.Poll();
        ASSERT_TRUE(signedIn) << c.failSetting;
        EXPECT_EQ(started->ok(), c.started) << c.failSetting;
        EXPECT_EQ(signedIn->ok(), c.signedIn) << c.failSetting;
        EXPECT_EQ(services.signedIn(), c.signedIn);
        if (!c.signedIn) {
            EXPECT_TRUE(log.Contains("CloudServices: "));
        }
    }
    unsetenv(std::string(CloudServices::failVariable).c_str());
}

std::vector<std::string> Lines(const std::filesystem::path& file)
{
    // A missing file gives an empty list, as the stream then yields no line.
    std::vector<std::string> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

TEST(AnalyticsSink, AppendsOneTypedJsonLinePerEventOnceCollecting)
{
    std::filesystem::path file = Paths::DataDirectory() / "analytics-test" / "analytics.jsonl";
    // Removes lines from an earlier run, since the sink appends.
    std::filesystem::remove_all(file.parent_path());
    AnalyticsSink sink(file);
    EXPECT_FALSE(sink.RecordEvent("minigame", {{"game", "Baker"}}));
    EXPECT_FALSE(std::filesystem::exists(file)) << "nothing is kept before collection starts";

    sink.StartDataCollection();
    EXPECT_TRUE(sink.RecordEvent("minigame", {{"game", "Baker"}, {"score", 120}, {"coins", 7}, {"gems", 0}}));
    EXPECT_TRUE(
        sink.RecordEvent("typed", {{"ratio", 0.1f}, {"flag", true}, {"text", std::string("a\"b\n")}}));
    // Read while the sink is still alive, so each event must have reached the file by the time
    // RecordEvent returns. The event refused earlier is not replayed, parameters keep their given
    // order, 0.1f prints as 0.1, and the line break in the text is escaped so that one event stays
    // one line.
    EXPECT_EQ(Lines(file),
              (std::vector<std::string>{
                  R"({"event":"minigame","parameters":{"game":"Baker","score":120,"coins":7,"gems":0}})",
                  R"({"event":"typed","parameters":{"ratio":0.1,"flag":true,"text":"a\"b\n"}})"}));
}

} // namespace
} // namespace engine
