// SPDX-License-Identifier: MIT
#include "game/Game/HouseScene.h"

#include "base/LogCapture.h"
#include "engine/App/Application.h"
#include "engine/Platform/LocalClock.h"
#include "engine/Scene/SceneManager.h"
#include "engine/Storage/KeyValueStore.h"
#include "engine/UI/CanvasGroup.h"
#include "framework/Base/IInitializable.h"
#include "framework/Base/InitializableObject.h"
#include "framework/Management/Application/ApplicationManager.h"
#include "framework/Management/Application/StartupOrder.h"
#include "framework/Management/Backend/BackendManager.h"
#include "framework/Management/User/UserManager.h"
#include "framework/Menu/LoadingMenu.h"
#include "framework/Menu/User/UserPlayMenu.h"
#include "game/Game/StartupServices.h"
#include "game/Management/EventManager.h"
#include "game/Tutorial/TutorialManager.h"
#include "tests/framework/Support/LiveBackend.h"
#include "tests/support/MenuScene.h"

#include <chrono>
#include <thread>

namespace {

using HouseSceneTest = Orvalis::testing::MenuScene;

// Copies the service names in list order and hands them to the checker as one sequence. No scene
// is loaded, so a wrong order shows up here without any service having to start.
TEST_F(HouseSceneTest, TheStartUpListKeepsTheOrderRules)
{
    std::vector<std::string> names;
    for (const StartupService& service : StartupServices()) {
        names.push_back(service.name);
    }
    // A Status converts to true on success. On failure its error text is printed, so the test
    // output says which rule was broken.
    const engine::Status order = Orvalis::StartupOrder::Check(names);
    EXPECT_TRUE(order) << order.error();
}

// Loads the house scene and compares the manager's markers with the start-up list index by index,
// so a service that is missing, extra or out of place fails.
TEST_F(HouseSceneTest, EveryListedServiceTakesPartInStartUp)
{
    HouseScene::Register();
    engine::SceneManager::LoadSceneAdditive(HouseScene::buildIndex);
    Step();
    Orvalis::ApplicationManager* application = Orvalis::ApplicationManager::instance();
    // The loop below uses the list's indices on the manager's vector, so unequal sizes have to
    // stop the test first.
    ASSERT_EQ(application->initializables().size(), StartupServices().size());
    for (std::size_t i = 0; i < StartupServices().size(); ++i) {
        Orvalis::InitializableObject* marker = application->initializables()[i].get();
        ASSERT_NE(marker, nullptr);
        EXPECT_EQ(marker->gameObject()->name(), StartupServices()[i].name);
        // A marker with the right name is not enough: it must also lead to the object that
        // start-up will initialize.
        EXPECT_NE(marker->initializable(), nullptr) << StartupServices()[i].name;
    }
    EXPECT_FALSE(application->data().supportUrl.empty()) << "the shipped application record was not read";
}

TEST_F(HouseSceneTest, ChoosesTheSeasonalEventFromTheShippedDefinitions)
{
    // The clock is fixed before the scene is loaded, so that an event chosen during start-up is
    // chosen for 24 December 2026.
    engine::LocalClock::SetSource([] { return engine::DateTime{2026, 12, 24, 18, 0, 0}; });
    HouseScene::Register();
    engine::SceneManager::LoadSceneAdditive(HouseScene::buildIndex);
    Step();
    Step();
    // The source is static and would outlive this test. It is cleared before the ASSERT below,
    // because a failed ASSERT returns at once and would skip the clean-up.
    engine::LocalClock::SetSource(nullptr);
    EventManager* events = EventManager::instance();
    ASSERT_NE(events->eventAsset(), nullptr) << "the house scene gave the event manager no definitions";
    EXPECT_EQ(events->eventType(), EventType::Christmas);
}

TEST_F(HouseSceneTest, StartsUpBehindTheProgressScreenAndFinishes)
{
    // The sign-in asks the player (no sign-in is remembered here): a guest, on a real backend.
    Orvalis::test::LiveBackend backend("HouseSceneTest");
    // The server is chosen before the scene is loaded, so that start-up talks to this test's
    // backend.
    ASSERT_TRUE(Orvalis::BackendManager::ChooseServer(backend.Url("")));
    (void)engine::KeyValueStore::Default().DeleteKey(Orvalis::UserManager::identifierKey);
    (void)engine::KeyValueStore::Default().DeleteKey(TutorialManager::key);
    // Capturing starts before the load, since the loop below learns that start-up is over from a
    // log message alone.
    engine::LogCapture log;
    // A day outside the seasonal events, so no announcement comes before the question.
    engine::LocalClock::SetSource([] { return engine::DateTime{2026, 6, 15, 12, 0, 0}; });
    HouseScene::Register();
    engine::SceneManager::LoadSceneAdditive(HouseScene::buildIndex);
    bool progressShown = false;
    bool guestPressed = false;
    // On a time-out the loop just ends, and the expectations after it show how far start-up came.
    // A steady clock keeps the limit free of changes to the system time.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!log.Contains("ApplicationInitializer: start-up finished") &&
           std::chrono::steady_clock::now() < deadline) {
        Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        // The progress screen is open for just part of start-up, so the flag stays true once the
        // screen has been seen.
        progressShown = progressShown || Orvalis::InitialLoadingMenu::instance()->isOpen();
        Orvalis::UserPlayMenu* play = Orvalis::UserPlayMenu::instance();
        // An open menu may still be fading in, so the press also waits for its group to be
        // interactable. The flag limits it to one press, however many frames the menu stays open.
        if (!guestPressed && play->isOpen() && play->canvasGroup()->interactable()) {
            play->guestButton()->onClick().Invoke();
            guestPressed = true;
        }
    }
    (void)Orvalis::BackendManager::ChooseServer(std::nullopt);
    EXPECT_TRUE(log.Contains("ApplicationInitializer: start-up finished"));
    EXPECT_TRUE(progressShown);
    EXPECT_TRUE(guestPressed);
    EXPECT_EQ(engine::Application::targetFrameRate(), 30);
    EXPECT_FALSE(Orvalis::InitialLoadingMenu::instance()->isOpen());
    // The one question at the end, once the house is shown: whether the new player wants the tour.
    for (int waited = 0; waited < 300 && !Orvalis::MessageMenu::instance()->isOpen(); ++waited) {
        // Waits for at most 300 steps, and for none if the message is already open. If it never
        // opens, the expectation below fails.
        Step();
    }
    EXPECT_TRUE(Orvalis::MessageMenu::instance()->isOpen());
    // The tutorial key was deleted before the load, which is why this player counts as new and
    // gets the question.
    EXPECT_EQ(Orvalis::MessageMenu::instance()->messageText()->text(),
              "Welcome! Would you like a quick tour of Pibo's house?");
    ASSERT_NE(Orvalis::LoadingMenu::instance(), nullptr);
    EXPECT_FALSE(Orvalis::LoadingMenu::instance()->isOpen());
    engine::LocalClock::SetSource(nullptr);
}

} // namespace
