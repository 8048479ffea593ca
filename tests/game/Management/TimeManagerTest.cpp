// SPDX-License-Identifier: MIT
#include "game/Management/TimeManager.h"

#include "engine/Platform/Culture.h"
#include "engine/Platform/LocalClock.h"
#include "game/Data/GameDate.h"
#include "tests/game/Management/GameFixture.h"

#include <chrono>

namespace {

const engine::DateTime now{2024, 6, 15, 13, 45, 30};

engine::DateTime MinutesBefore(double minutes)
{
    return engine::DateTime::FromLocalSeconds(now.ToLocalSeconds() -
                                              std::chrono::seconds(static_cast<long long>(minutes * 60.0)));
}

class TimeManagerTest : public GameFixture {
protected:
    void SetUp() override
    {
        GameFixture::SetUp();
        engine::LocalClock::SetSource([] { return now; });
        engine::Culture::SetCurrent(engine::Culture::FromName("en-US"));
    }
    void TearDown() override
    {
        engine::LocalClock::SetSource({});
        engine::Culture::SetCurrent(engine::Culture::FromName("en-US"));
        GameFixture::TearDown();
    }

    TimeManager& time()
    {
        TimeManager::instance()->store(*keyValues);
        return *TimeManager::instance();
    }

    void StartTime()
    {
        bool answered = false;
        time().Initialize([&](Orvalis::InitializationResponse answer) {
            EXPECT_TRUE(answer.success);
            EXPECT_EQ(answer.error, "error");
            answered = true;
        });
        EXPECT_TRUE(answered) << "the catch-up answers before Initialize returns";
    }

    // Every need of the pet at maximum 100 with the given values.
    void Needs(int fun, int energy, int food, int hygiene, int health)
    {
        CharacterGameData& pet = game().gameData().character;
        const int values[] = {fun, energy, food, hygiene, health};
        CharacterStatGameData* needs[] = {&pet.fun, &pet.energy, &pet.food, &pet.hygiene, &pet.health};
        for (int i = 0; i < 5; ++i) {
            *needs[i] = CharacterStatGameData(100);
            needs[i]->value = values[i];
        }
    }

    std::vector<int> Values()
    {
        return {game().fun(), game().energy(), game().food(), game().hygiene(), game().health()};
    }
};

TEST_F(TimeManagerTest, CountsStarts)
{
    EXPECT_EQ(time().GetApplicationCount(), 0);
    ASSERT_TRUE(StartGame().success);
    StartTime();
    EXPECT_EQ(keyValues->GetInt(TimeManager::countKey, -1), 0);
    StartRun();
    ASSERT_TRUE(StartGame().success);
    StartTime();
    EXPECT_EQ(time().GetApplicationCount(), 1);
}

TEST_F(TimeManagerTest, NewGameSimulatesNothingAndIsStamped)
{
    ASSERT_TRUE(StartGame().success);
    const std::vector<int> before = Values();
    StartTime();
    EXPECT_EQ(Values(), before);
    EXPECT_EQ(game().gameData().lastSaveDate, "2024-06-15T13:45:30");
}

TEST_F(TimeManagerTest, ClosedTimeIsSimulatedAtStart)
{
    struct Case {
        const char* name;
        double minutesClosed;
        int sleeping; // -1: no key
        std::vector<int> expected;
    };
    const Case cases[] = {
        {"90 minutes awake", 90, -1, {97, 97, 97, 97, 100}},
        {"90 minutes after the bed screen closed", 90, 0, {97, 97, 97, 97, 100}},
        {"90 minutes in bed", 90, 1, {97, 100, 97, 97, 100}},
        {"in bed under a minute", 0.5, 1, {100, 100, 100, 100, 100}},
        {"a clock set back two hours", -120, -1, {96, 96, 96, 96, 100}},
        {"10000 minutes", 10000, -1, {0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        StartRun();
        ASSERT_TRUE(StartGame().success);
        Needs(100, 100, 100, 100, 100);
        if (c.name == std::string("in bed under a minute")) {
            game().gameData().character.energy.value = 30;
        }
        game().gameData().lastSaveDate = GameDate::ToText(MinutesBefore(c.minutesClosed));
        if (c.sleeping >= 0) {
            time().SetSleeping(c.sleeping == 1);
        } else {
            (void)keyValues->DeleteKey(TimeManager::sleepingKey);
        }
        StartTime();
        EXPECT_EQ(Values(), c.expected) << c.name;
        EXPECT_EQ(game().gameData().lastSaveDate, "2024-06-15T13:45:30") << c.name;
    }
}

// A run that ended with the bed screen open counts that closed time as sleep, and only that one.
TEST_F(TimeManagerTest, SleepCountsForOneClosedStretch)
{
    ASSERT_TRUE(StartGame().success);
    time().SetSleeping(true);
    Needs(100, 50, 100, 100, 100);
    game().gameData().lastSaveDate = GameDate::ToText(MinutesBefore(60));
    StartTime();
    EXPECT_EQ(game().energy(), 100);
    EXPECT_EQ(keyValues->GetInt(TimeManager::sleepingKey, -1), 0);

    StartRun();
    ASSERT_TRUE(StartGame().success);
    Needs(100, 50, 100, 100, 100);
    game().gameData().lastSaveDate = GameDate::ToText(MinutesBefore(60));
    StartTime();
    EXPECT_EQ(game().energy(), 48);
}

// The stamp must survive a change of the device's language or region between two runs.
TEST_F(TimeManagerTest, ClosedTimeSurvivesACultureChange)
{
    ASSERT_TRUE(StartGame().success);
    Needs(100, 100, 100, 100, 100);
    engine::LocalClock::SetSource([] { return MinutesBefore(90); });
    time().ResetTime();
    engine::LocalClock::SetSource([] { return now; });
    engine::Culture::SetCurrent(engine::Culture::FromName("es-ES"));
    StartTime();
    EXPECT_EQ(Values(), (std::vector<int>{97, 97, 97, 97, 100}));

    // An earlier version's stamp in the culture's own form still counts.
    StartRun();
    ASSERT_TRUE(StartGame().success);
    Needs(100, 100, 100, 100, 100);
    game().gameData().lastSaveDate = engine::Culture::Current().FormatDateTime(MinutesBefore(90));
    StartTime();
    EXPECT_EQ(Values(), (std::vector<int>{97, 97, 97, 97, 100}));
}

TEST_F(TimeManagerTest, MinuteTickStampsAndSavesWithoutChangingNeeds)
{
    ASSERT_TRUE(StartGame().success);
    StartTime();
    const std::vector<int> before = Values();
    engine::LocalClock::SetSource([] { return engine::DateTime{2024, 6, 15, 13, 46, 30}; });
    int raised = 0;
    engine::Subscription states = GameManager::OnUpdatedStates.Add([&] { ++raised; });
    Step(59.8f);
    EXPECT_EQ(raised, 0);
    EXPECT_EQ(game().gameData().lastSaveDate, "2024-06-15T13:45:30");
    Step(0.3f);
    EXPECT_EQ(raised, 5);
    EXPECT_EQ(Values(), before);
    EXPECT_EQ(game().gameData().lastSaveDate, "2024-06-15T13:46:30");
    std::optional<GameData> stored = Stored();
    Step(3.0f);
    stored = Stored();
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->lastSaveDate, "2024-06-15T13:46:30");
}

} // namespace
