// SPDX-License-Identifier: MIT
#include "game/Management/EventManager.h"

#include "engine/App/Application.h"
#include "engine/Platform/LocalClock.h"

#include <gtest/gtest.h>

namespace {

// Pins the date to 20 December 2026 and checks which event the manager picks from a list of dated
// definitions. Place hands the list to a manager on a new object, and the tests read the chosen
// type and asset straight afterwards, with no frame run in between. Dates are written day first,
// then month. The clock source and the scene are global state, so SetUp and TearDown both reset
// them around each test.
class EventManagerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine::Application::Reset();
        engine::LocalClock::SetSource([] { return engine::DateTime{2026, 12, 20, 10, 0, 0}; });
    }
    void TearDown() override
    {
        engine::LocalClock::SetSource({});
        engine::Application::Reset();
    }

    static EventAsset Definition(std::string name, EventType type, EventAsset::Date from, EventAsset::Date to)
    {
        EventAsset event;
        event.name = std::move(name);
        event.eventType = type;
        event.from = from;
        event.to = to;
        return event;
    }

    // As the house scene does it; no frame runs, so what a test reads is there before any Start.
    static EventManager* Place(const std::vector<EventAsset>& definitions)
    {
        auto* manager = engine::GameObject::Create("EventManager")->AddComponent<EventManager>();
        manager->eventAssets(definitions);
        return manager;
    }
};

TEST_F(EventManagerTest, TheFirstDefinitionOnWinsAndTheListIsReleased)
{
    // 20 December lies outside the first range, 20 October to 1 November. The second, 1 December
    // to 7 January, runs over the year's end and holds the day, so it wins over the third, which
    // holds it too but comes later.
    EventManager* manager = Place({Definition("event_halloween", EventType::Halloween, {20, 10}, {1, 11}),
                                   Definition("event_christmas", EventType::Christmas, {1, 12}, {7, 1}),
                                   Definition("event_other", EventType::Halloween, {15, 12}, {25, 12})});
    EXPECT_EQ(manager->eventType(), EventType::Christmas);
    ASSERT_NE(manager->eventAsset(), nullptr);
    EXPECT_EQ(manager->eventAsset()->name, "event_christmas");

    // The choice is not revisited when the day changes, nor by definitions given later.
    engine::LocalClock::SetSource([] { return engine::DateTime{2027, 3, 1, 0, 0, 0}; });
    engine::Application::StepFrame(1.0f / 30.0f);
    // 1 February to 1 April holds the new date, 1 March, so a manager that chose again would
    // report this one.
    manager->eventAssets({Definition("event_spring", EventType::Halloween, {1, 2}, {1, 4})});
    EXPECT_EQ(manager->eventType(), EventType::Christmas);
    EXPECT_EQ(manager->eventAsset()->name, "event_christmas");
}

// A reader created in the same build, right after the manager, sees the event in its Awake.
TEST_F(EventManagerTest, AReaderBuiltRightAfterTheManagerSeesTheEvent)
{
    // Awake runs inside AddComponent, so seen is filled without a frame.
    struct Reader : engine::Component {
        EventType seen = EventType::None;
        void Awake() override { seen = EventManager::instance()->eventType(); }
    };
    Place({Definition("event_christmas", EventType::Christmas, {1, 12}, {7, 1})});
    auto* reader = engine::GameObject::Create("Decoration")->AddComponent<Reader>();
    EXPECT_EQ(reader->seen, EventType::Christmas);
}

TEST_F(EventManagerTest, NoDefinitionOnLeavesNone)
{
    EventManager* manager = Place({Definition("event_halloween", EventType::Halloween, {20, 10}, {1, 11})});
    EXPECT_EQ(manager->eventType(), EventType::None);
    EXPECT_EQ(manager->eventAsset(), nullptr);
}

} // namespace
