// SPDX-License-Identifier: MIT
#include "game/Data/GameDate.h"

#include "engine/Platform/Culture.h"

#include <gtest/gtest.h>

namespace {

// Both hooks put the culture back to en-US because it is one setting shared by the whole process:
// a test that ends its loop on ja-JP would otherwise hand that culture to the next test.
class GameDateTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Culture::SetCurrent(engine::Culture::FromName("en-US")); }
    void TearDown() override { engine::Culture::SetCurrent(engine::Culture::FromName("en-US")); }
};

TEST_F(GameDateTest, WritesOneFormWhateverTheCulture)
{
    const engine::DateTime date{2024, 6, 3, 13, 45, 30};
    for (const char* culture : {"en-US", "es-ES", "de-DE", "ja-JP"}) {
        engine::Culture::SetCurrent(engine::Culture::FromName(culture));
        EXPECT_EQ(GameDate::ToText(date), "2024-06-03T13:45:30") << culture;
    }
}

// The day and month must not swap, nor the date vanish, when the region changes between two runs.
TEST_F(GameDateTest, ReadsBackAfterTheCultureChanged)
{
    // 3 June with day and month swapped is 6 March, also a real date, so only the comparison can
    // catch a swap.
    const engine::DateTime date{2024, 6, 3, 1, 5, 9};
    const std::string text = GameDate::ToText(date);
    for (const char* culture : {"en-US", "es-ES", "de-DE", "ja-JP"}) {
        engine::Culture::SetCurrent(engine::Culture::FromName(culture));
        EXPECT_EQ(GameDate::Parse(text), date) << culture;
    }
}

TEST_F(GameDateTest, StillReadsTheCultureFormOfEarlierSaves)
{
    const engine::DateTime date{2024, 6, 3, 13, 45, 30};
    for (const char* culture : {"en-US", "es-ES"}) {
        engine::Culture::SetCurrent(engine::Culture::FromName(culture));
        // The text is written and read under the same culture; nothing here asks old text to
        // survive a change of culture.
        const std::string old = engine::Culture::Current().FormatDateTime(date);
        EXPECT_EQ(GameDate::Parse(old), date) << culture << " " << old;
    }
}

TEST_F(GameDateTest, EmptyOrUnreadableTextIsAbsent)
{
    // en-US stays current here, so each text must be refused both as the fixed form and as that
    // culture's form. Month 13, 30 February and hour 24 have the right shape but name no real
    // time.
    for (const char* text :
         {"", "yesterday", "2024-13-01T00:00:00", "2024-02-30T10:00:00", "2024-06-03T24:00:00",
          "2024-06-03 13:45:30", "2024-06-03T13:45", "2024-6-3T13:45:30"}) {
        EXPECT_FALSE(GameDate::Parse(text)) << text;
    }
}

} // namespace
