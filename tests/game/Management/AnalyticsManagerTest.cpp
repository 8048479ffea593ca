// SPDX-License-Identifier: MIT
#include "game/Management/AnalyticsManager.h"

#include "base/Paths.h"
#include "engine/App/Application.h"
#include "engine/Data/JsonRecord.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

// Sends events through the manager into a sink backed by a file, then reads that file back line by
// line. The file is removed before and after each test, so every line found belongs to the running
// test. Initialize has to come before an event for the event to be written.
class AnalyticsManagerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine::Application::Reset();
        std::filesystem::remove(file);
        manager = engine::GameObject::Create("AnalyticsManager")->AddComponent<AnalyticsManager>();
        manager->sink(sink);
    }
    void TearDown() override
    {
        engine::Application::Reset();
        std::filesystem::remove(file);
    }

    // A file that does not exist gives an empty list, because the stream fails to open and the
    // loop never runs.
    std::vector<std::string> Lines() const
    {
        std::vector<std::string> lines;
        std::ifstream in(file);
        for (std::string line; std::getline(in, line);) {
            lines.push_back(line);
        }
        return lines;
    }

    // Has to stay above the sink, which is constructed from it; members are initialised in the
    // order they are declared.
    std::filesystem::path file = engine::Paths::DataDirectory() / "analytics-manager-test.jsonl";
    engine::AnalyticsSink sink{file};
    AnalyticsManager* manager = nullptr;
};

TEST_F(AnalyticsManagerTest, StartsCollectingAndWritesTheMinigameEventWithTypedParameters)
{
    int answers = 0;
    manager->Initialize([&answers](Orvalis::InitializationResponse response) {
        ++answers;
        EXPECT_TRUE(response.success);
        // The text is "error" even on success, so only the success flag tells the outcome.
        EXPECT_EQ(response.error, "error");
    });
    EXPECT_EQ(answers, 1);
    EXPECT_TRUE(sink.collecting());

    manager->SetGameEvent("Baker", 120, 7, 0);
    const std::vector<std::string> lines = Lines();
    ASSERT_EQ(lines.size(), 1u);
    // Numbers stay numbers and the parameters keep the order they were set in.
    EXPECT_EQ(lines[0],
              R"({"event":"minigame","parameters":{"game":"Baker","score":120,"coins":7,"gems":0}})");
}

TEST_F(AnalyticsManagerTest, AnEventBeforeStartUpIsDroppedQuietly)
{
    manager->SetGameEvent("Highway", 10, 1, 0);
    EXPECT_TRUE(Lines().empty());
}

} // namespace
