// SPDX-License-Identifier: MIT
// The real house scene on the manual clock against a real pibo-backend, signed in as this device's
// guest: a change made one second before quitting must be in the backend afterwards.

#include "base/LogCapture.h"
#include "engine/App/Application.h"
#include "engine/App/FramePhase.h"
#include "engine/Data/JsonRecord.h"
#include "engine/Platform/PlatformServices.h"
#include "engine/Scene/SceneManager.h"
#include "engine/Storage/DeviceIdentifier.h"
#include "engine/Storage/KeyValueStore.h"
#include "engine/Storage/MemoryCredentialStore.h"
#include "engine/UI/EventSystem.h"
#include "framework/Management/Backend/BackendManager.h"
#include "framework/Management/User/UserManager.h"
#include "game/Data/GameData.h"
#include "game/Game/HouseScene.h"
#include "game/Management/GameManager.h"
#include "tests/framework/Support/LiveBackend.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <thread>

namespace {

using namespace std::chrono_literals;

// The suite checks that a change saved shortly before quitting reaches a running backend. One
// server is shared by the suite, while each test has its own credentials, log capture and poll
// hook. SetUp chooses that server and seeds the guest's identifier, so it has to run before Start
// loads the house scene and start-up looks for a remembered sign-in. WaitUntilStarted then steps
// frames until the log reports the end of start-up. The outcome is read through StoredGame, which
// asks the server directly and so does not depend on what the game holds in memory.
class QuitAfterChange : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        backend = std::make_unique<Orvalis::test::LiveBackend>("QuitAfterChange");
    }
    static void TearDownTestSuite() { backend.reset(); }

    void SetUp() override
    {
        // A fatal assertion in SetUp makes googletest skip the test body, so nothing is played
        // against a server that did not come up.
        ASSERT_TRUE(backend->running());
        ASSERT_TRUE(Orvalis::BackendManager::ChooseServer(backend->Url("")));
        engine::KeyValueStore& device = engine::KeyValueStore::Default();
        // A device that played as a guest before signs that guest in by itself.
        ASSERT_TRUE(
            device.SetString(Orvalis::UserManager::identifierKey, engine::DeviceIdentifier::Get(device)));
        engine::EventSystem::Install();
        // Frame only steps the application, so this hook is what polls the platform services
        // during a stepped frame. It is held in a member because the subscription has to outlive
        // SetUp.
        poll = engine::Application::AddPhaseHook(engine::FramePhase::Input,
                                                 [] { engine::PlatformServices::Poll(); });
    }
    void TearDown() override
    {
        // The application is reset while the event system and the poll hook it ran with are still
        // in place.
        engine::Application::Reset();
        engine::EventSystem::Uninstall();
        poll.Reset();
        (void)Orvalis::BackendManager::ChooseServer(std::nullopt);
    }

    void Start()
    {
        engine::Application::Reset();
        // The callback runs when the scene is loaded and captures the fixture. The stores are
        // replaced after Build because UserManager::instance() is dereferenced here; the in-memory
        // credentials keep the test off the machine's keyring.
        engine::SceneManager::Register(HouseScene::buildIndex, "House", [this](engine::Scene& scene) {
            HouseScene::Build(scene, false);
            Orvalis::UserManager::instance()->stores(engine::KeyValueStore::Default(), credentials);
        });
        engine::SceneManager::LoadSceneAdditive(HouseScene::buildIndex);
    }

    static void Frame()
    {
        // Game time advances by a fixed 1/30 s however long the step takes. The sleep gives the
        // server, which answers in real time, a moment to reply.
        engine::Application::StepFrame(1.0f / 30.0f);
        std::this_thread::sleep_for(1ms);
    }

    bool WaitUntilStarted()
    {
        // The limit is real time, not game time: 30 s of game time is 900 frames, which could pass
        // in about a second, too soon for a slow server.
        const auto deadline = std::chrono::steady_clock::now() + 30s;
        while (!log.Contains("ApplicationInitializer: start-up finished")) {
            // A start-up that ends in quitting would not log the awaited line, so waiting on would
            // only use up the deadline.
            if (std::chrono::steady_clock::now() > deadline || engine::Application::isQuitting()) {
                return false;
            }
            Frame();
        }
        return true;
    }

    // The guest's saved game, asked of the backend straight over HTTP.
    static std::optional<GameData> StoredGame()
    {
        // This is the identifier SetUp stored, so the server answers with the guest the game
        // played as.
        const std::string identifier = engine::DeviceIdentifier::Get(engine::KeyValueStore::Default());
        backend::test::Reply guest = backend->server().Post("/user/guest", {{"identifier", identifier}});
        if (!guest.success) {
            return std::nullopt;
        }
        backend::test::Reply loaded = backend->server().Post(
            "/storage/load",
            {{"token", guest.Data().value("token", "")}, {"name", "Game"}, {"type", "GameData"}});
        if (!loaded.success) {
            return std::nullopt;
        }
        // An unreadable record gives nullopt, just as a refused sign-in or load does; the caller
        // cannot tell these apart.
        engine::Result<GameData> game = engine::JsonRecord::FromText<GameData>(loaded.data);
        return game ? std::optional<GameData>(game.value()) : std::nullopt;
    }

    inline static std::unique_ptr<Orvalis::test::LiveBackend> backend;
    engine::MemoryCredentialStore credentials;
    engine::LogCapture log;
    engine::Subscription poll;
};

TEST_F(QuitAfterChange, ChangeOneSecondBeforeQuitIsInTheBackend)
{
    Start();
    ASSERT_TRUE(WaitUntilStarted()) << "start-up did not finish";
    GameManager* game = GameManager::instance();
    ASSERT_TRUE(game->hasGameData());
    // Start-up has just written the new game, so this save falls inside the cooldown.
    game->coins(777);
    game->Save();
    // 30 frames of 1/30 s make the one second of game time between the save and the quit.
    for (int frame = 0; frame < 30; ++frame) {
        Frame();
    }
    engine::Application::Quit();
    // The quit is given a frame to be carried out before the server is asked for the result.
    Frame();

    std::optional<GameData> stored = StoredGame();
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->coins, 777);
    EXPECT_FALSE(stored->lastSaveDate.empty());
}

} // namespace
