// SPDX-License-Identifier: MIT
// The seasonal event's announcement over the shipped events, launch after launch on one device store,
// with the local clock pinned to each launch's day.
#include "game/Menu/EventMenu.h"

#include "engine/Data/AssetCatalogue.h"
#include "engine/Platform/LocalClock.h"
#include "engine/Scene/GameObject.h"
#include "engine/Storage/KeyValueStore.h"
#include "game/Management/EventManager.h"
#include "game/Menu/EventImage.h"
#include "game/Menu/PromptMenuTemplates.h"
#include "tests/framework/Support/SuiteFile.h"
#include "tests/support/MenuScene.h"

#include <memory>

namespace {

// Plays one launch of the game after another, each on a pinned day, and checks when the seasonal
// announcement appears. Launch() throws the scene away and builds a new one, while the key-value
// store lives on in the fixture, so a key written at one showing can hold back the next.
// ShippedEvents() supplies the definitions from the asset catalogue; if they cannot be loaded it
// records a failure and gives an empty list. The local clock is global state, so TearDown() takes
// the pinned source away again.
std::vector<EventAsset> ShippedEvents()
{
    std::vector<EventAsset> definitions;
    const engine::Result<std::vector<engine::Asset>> assets =
        engine::AssetCatalogue::Default().LoadNow("EventAsset");
    EXPECT_TRUE(assets) << assets.error();
    if (assets) {
        for (const engine::Asset& asset : assets.value()) {
            definitions.push_back(EventAsset::Read(asset));
        }
    }
    return definitions;
}

// Holds what outlasts a launch, which is the store, next to what each launch replaces: the menu,
// its logo and the callback count.
class EventMenuTest : public Orvalis::testing::MenuScene {
protected:
    void SetUp() override
    {
        MenuScene::SetUp();
        const std::filesystem::path file = Orvalis::test::SuiteFile("event-menu.sqlite");
        // A file left by an earlier run would still hold its keys, and the announcements would
        // then count as already seen.
        std::filesystem::remove(file);
        store = std::move(engine::KeyValueStore::Open(file)).value();
    }
    void TearDown() override
    {
        engine::LocalClock::SetSource({});
        MenuScene::TearDown();
    }

    // A start of the game on `day`: a new scene, the event chosen for that day, the announcement asked.
    // True when it was shown; the callback has come at once otherwise.
    bool Launch(engine::DateTime day)
    {
        // Comes first, because the menu and logo of the previous launch go with the old scene.
        // Both pointers are set again further down and must not be used in between.
        engine::Application::Reset();
        engine::LocalClock::SetSource([day] { return day; });
        EventManager* events = engine::GameObject::Create("EventManager")->AddComponent<EventManager>();
        // The manager needs its events before the menu is opened, as the menu announces the one in
        // force.
        events->eventAssets(ShippedEvents());
        menu = PromptMenuTemplates::BuildEventMenu(MenuCanvasFresh());
        menu->store(*store);
        logo = menu->gameObject()->GetComponentInChildren<EventImage>();
        // A known sprite is put in before opening, so a test can tell a logo that was replaced
        // from one that was left alone.
        logo->image()->sprite("Icons/editor");
        // Counts from zero at each launch, so 1 after a launch without an announcement means that
        // the callback came during this launch.
        callbacks = 0;
        menu->Open([this] { ++callbacks; });
        // Long enough for the opening to finish, so the answer below is the settled state.
        Step(6);
        return menu->isOpen();
    }

    engine::Transform* MenuCanvasFresh()
    {
        return Orvalis::MenuWidgets::CreateCanvas("MenuCanvas")->transform();
    }

    // Owned here and lent to each new menu by reference, so it must stay open for as long as a
    // menu may use it.
    std::unique_ptr<engine::KeyValueStore> store;
    EventMenu* menu = nullptr;
    EventImage* logo = nullptr;
    int callbacks = 0;
};

TEST_F(EventMenuTest, ShownOncePerEventAndYearAndAgainAfterNewYearWithinTheSameWindow)
{
    struct Case {
        const char* what;
        engine::DateTime day;
        bool shown;
    };
    // The order matters, since each launch sees the keys of those before it. The December showing
    // writes a key for 2026; on 3 January 2027 the window is the same, but the key looked for ends
    // in 2027 and is absent, so the event shows again. Two days later that key exists.
    const Case launches[] = {
        {"before any event", {2026, 11, 20, 9, 0, 0}, false},
        {"first launch of Christmas", {2026, 12, 15, 9, 0, 0}, true},
        {"next launch, same year", {2026, 12, 20, 9, 0, 0}, false},
        {"the new year, same window", {2027, 1, 3, 9, 0, 0}, true},
        {"again that year", {2027, 1, 5, 9, 0, 0}, false},
    };
    for (const Case& launch : launches) {
        SCOPED_TRACE(launch.what);
        const bool shown = Launch(launch.day);
        EXPECT_EQ(shown, launch.shown);
        if (!shown) {
            EXPECT_EQ(callbacks, 1) << "called back at once";
            continue;
        }
        // The year is that of the launch day, not of the day the window began, so the January
        // showing is filed under 2027.
        EXPECT_TRUE(store->HasKey(EventMenu::KeyFor("event_christmas", launch.day.year)));
        EXPECT_EQ(menu->nameText()->text(),
                  Orvalis::LocalizationManager::instance()->Translate("Event", "event_christmas_name"));
        EXPECT_EQ(menu->descriptionText()->text(), Orvalis::LocalizationManager::instance()->Translate(
                                                       "Event", "event_christmas_description"));
        const EventAsset* christmas = EventManager::instance()->eventAsset();
        EXPECT_EQ(menu->illustrationImage()->sprite(), christmas->illustration);
        EXPECT_EQ(logo->image()->sprite(), christmas->logo);
        EXPECT_EQ(callbacks, 0) << "not before the player accepts";
        menu->acceptButton()->onClick().Invoke();
        // Accepting only starts the closing fade. What follows the announcement must wait until it
        // is off the screen.
        EXPECT_EQ(callbacks, 0) << "not before the fade has ended";
        Step(6);
        EXPECT_FALSE(menu->isOpen());
        EXPECT_EQ(callbacks, 1);
    }
    // None of the launch days fell in this event's window, and an event that was not shown must
    // not leave a key.
    EXPECT_FALSE(store->HasKey(EventMenu::KeyFor("event_halloween", 2026)));
}

TEST_F(EventMenuTest, TheKeyCountsFromTheShowingEvenWhenThePlayerQuitsBeforeAccepting)
{
    ASSERT_TRUE(Launch({2026, 10, 30, 9, 0, 0}));
    // The key is a prefix, the event's name and the year run together. Keys of this form are what
    // the device store holds, so with another form they would no longer be found and announcements
    // already seen would come back.
    EXPECT_EQ(EventMenu::KeyFor("event_halloween", 2026), "EventMenu_event_halloween2026");
    EXPECT_TRUE(store->HasKey("EventMenu_event_halloween2026"));
    // The next day lies in the same window and the same year. The first launch was never accepted,
    // so it is the showing itself that used up the announcement.
    EXPECT_FALSE(Launch({2026, 10, 31, 9, 0, 0}));
}

TEST_F(EventMenuTest, WithNoEventInForceTheEventImageKeepsItsOwnSprite)
{
    EXPECT_FALSE(Launch({2026, 6, 1, 9, 0, 0}));
    // The sprite that Launch() put in beforehand is still there, so opening with no event did not
    // touch the image.
    EXPECT_EQ(logo->image()->sprite(), "Icons/editor");
}

} // namespace
