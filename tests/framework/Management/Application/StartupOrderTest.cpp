// SPDX-License-Identifier: MIT
#include "framework/Management/Application/StartupOrder.h"

#include <gtest/gtest.h>

namespace Orvalis {
namespace {

// Checks the startup order rules on bare lists of service names, without starting a service. Each
// case gives a list and the failure it should cause, and the loop passes the list to
// StartupOrder::Check and compares the returned status. The failing lists hold two or three names,
// so that a single rule decides the result.
TEST(StartupOrder, AcceptsOrdersThatKeepEveryRuleAndNamesTheBrokenOne)
{
    struct Case {
        std::vector<std::string> names;
        // Start of the expected message, not the whole of it: the comparison below ignores what
        // follows.
        std::string failure; // empty: accepted
    };
    const Case cases[] = {
        {{}, ""},
        {{"LocalizationManager"}, ""},
        {{"LocalizationManager", "AudioManager", "SettingsManager", "StatusManager", "UserManager",
          "StorageManager", "AchievementManager", "AvatarManager", "AdvertisementManager", "DataManager",
          "GameManager", "TimeManager", "AnalyticsManager"},
         ""},
        // Rules whose services are not both listed do not apply.
        {{"TimeManager", "StorageManager"}, ""},
        {{"StatusManager", "LocalizationManager"}, "LocalizationManager must start first"},
        {{"LocalizationManager", "SettingsManager", "AudioManager"},
         "AudioManager must start before SettingsManager"},
        {{"LocalizationManager", "StatusManager", "SettingsManager"},
         "SettingsManager must start before StatusManager"},
        {{"LocalizationManager", "StorageManager", "UserManager"},
         "UserManager must start before StorageManager"},
        {{"AchievementManager", "UserManager"}, "UserManager must start before AchievementManager"},
        {{"DataManager", "AchievementManager"}, "AchievementManager must start before DataManager"},
        {{"AvatarManager", "AchievementManager"}, "AchievementManager must start before AvatarManager"},
        {{"GameManager", "StorageManager"}, "StorageManager must start before GameManager"},
        {{"TimeManager", "GameManager"}, "GameManager must start before TimeManager"},
        {{"LocalizationManager", "AudioManager", "AudioManager"}, "AudioManager is listed twice"},
    };
    for (const Case& c : cases) {
        // A fresh status for each list; no case depends on the one before it.
        const engine::Status status = StartupOrder::Check(c.names);
        if (c.failure.empty()) {
            EXPECT_TRUE(status) << status.error();
        } else {
            // Fatal, because the next line reads an error that an accepted order would not have.
            ASSERT_FALSE(status) << c.failure;
            // rfind with position 0 can match only at the start, so 0 means the message begins
            // with the expected text.
            EXPECT_EQ(status.error().rfind(c.failure, 0), 0u) << status.error();
        }
    }
}

} // namespace
} // namespace Orvalis
