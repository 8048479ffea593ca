// SPDX-License-Identifier: MIT
#pragma once

#include "base/LogCapture.h"
#include "engine/App/Application.h"
#include "engine/Net/HttpClient.h"
#include "engine/Storage/KeyValueStore.h"
#include "engine/Storage/MemoryCredentialStore.h"
#include "framework/Management/Achievement/AchievementManager.h"
#include "framework/Management/Backend/BackendManager.h"
#include "framework/Management/Storage/StorageManager.h"
#include "framework/Management/User/UserManager.h"
#include "game/Management/DataManager.h"
#include "game/Management/GameManager.h"
#include "tests/framework/Support/LiveBackend.h"
#include "tests/framework/Support/MainThread.h"
#include "tests/framework/Support/SuiteFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

// A signed-in player on a real pibo-backend with the storage service started, on the manual clock;
// "runs" of the game are scene resets that keep the account and the device's store.
class GameFixture : public ::testing::Test {
protected:
    static void SetUpTestSuite() { backend = std::make_unique<Orvalis::test::LiveBackend>("GameFixture"); }
    static void TearDownTestSuite() { backend.reset(); }

    void SetUp() override
    {
        ASSERT_TRUE(backend->running());
        std::filesystem::path file = Orvalis::test::SuiteFile("game-test.sqlite");
        keyValues = std::move(engine::KeyValueStore::Open(file)).value();
        NewPlayer();
    }

    // Another account, signed in on a fresh run.
    void NewPlayer()
    {
        static int players = 0;
        email = "player" + std::to_string(++players) + "@example.com";
        backend->ActiveAccount(email, password, "keeper");
        StartRun();
    }
    void TearDown() override
    {
        engine::Application::Reset();
        (void)Orvalis::BackendManager::ChooseServer(std::nullopt);
    }

    // Answers live on the heap: a reply that comes late must not land in a finished caller's frame.
    static std::shared_ptr<std::optional<Orvalis::InitializationResponse>> Answer()
    {
        return std::make_shared<std::optional<Orvalis::InitializationResponse>>();
    }

    // A fresh run up to the storage service: scene reset, sign-in, storage catalogue.
    void StartRun()
    {
        engine::Application::Reset();
        ASSERT_TRUE(Orvalis::BackendManager::ChooseServer(std::string_view(backend->Url(""))));
        Orvalis::UserManager::instance()->stores(*keyValues, credentials);
        SignIn();
        auto answer = Answer();
        Orvalis::StorageManager::instance()->Initialize(
            [answer](Orvalis::InitializationResponse a) { *answer = a; });
        ASSERT_TRUE(Orvalis::test::PumpUntil([answer] { return answer->has_value(); }));
        ASSERT_TRUE((*answer)->success);
    }

    void SignIn()
    {
        auto done = std::make_shared<bool>(false);
        Orvalis::UserManager::instance()->Login(email, password, false,
                                                [done](Orvalis::Request::Response) { *done = true; });
        ASSERT_TRUE(Orvalis::test::PumpUntil([done] { return *done; }));
        ASSERT_NE(Orvalis::UserManager::instance()->data(), nullptr);
    }

    // The shipped achievements with this player's values (none yet), as start-up loads them.
    void StartAchievements()
    {
        Orvalis::AchievementManager* achievements = Orvalis::AchievementManager::instance();
        achievements->store(*keyValues);
        auto answer = Answer();
        achievements->Initialize([answer](Orvalis::InitializationResponse a) { *answer = a; });
        ASSERT_TRUE(Orvalis::test::PumpUntil([answer] { return answer->has_value(); }));
        ASSERT_TRUE((*answer)->success);
    }

    // The shipped achievements and catalogues, then this player's game record: what a screen of the
    // house needs before it opens.
    void StartCataloguesAndGame()
    {
        StartAchievements();
        auto answer = Answer();
        DataManager::instance()->Initialize([answer](Orvalis::InitializationResponse a) { *answer = a; });
        ASSERT_TRUE(Orvalis::test::PumpUntil([answer] { return answer->has_value(); }));
        ASSERT_TRUE((*answer)->success) << (*answer)->error;
        ASSERT_TRUE(StartGame().success);
    }

    // The achievement's value, -1 when there is no such achievement.
    static int AchievementValue(const std::string& name)
    {
        const Orvalis::AchievementData* record =
            Orvalis::AchievementManager::instance()->achievements().Get(name);
        return record != nullptr ? record->value : -1;
    }

    // GameManager's start-up answer, after its load (if any) came back.
    Orvalis::InitializationResponse StartGame()
    {
        auto answer = Answer();
        GameManager::instance()->Initialize([answer](Orvalis::InitializationResponse a) {
            EXPECT_FALSE(answer->has_value()) << "answered twice";
            *answer = a;
        });
        EXPECT_TRUE(Orvalis::test::PumpUntil([answer] { return answer->has_value(); }));
        return answer->value_or(Orvalis::InitializationResponse(false, "no answer"));
    }

    GameManager& game() { return *GameManager::instance(); }

    // What pibo-backend holds for this player now, once every write in flight has been answered.
    std::optional<GameData> Stored()
    {
        Orvalis::test::PumpUntil([] { return engine::HttpClient::Default().inFlight() == 0; });
        auto got = std::make_shared<std::optional<std::optional<GameData>>>();
        Orvalis::StorageManager::instance()->Load<GameData>(
            "Game", [got](std::optional<GameData> r) { *got = std::move(r); });
        EXPECT_TRUE(Orvalis::test::PumpUntil([got] { return got->has_value(); }));
        return got->value_or(std::nullopt);
    }

    // Frames of the manual clock, with the replies of the backend delivered between them.
    static void Step(float seconds, float frame = 0.1f)
    {
        for (float left = seconds; left > 1e-4f; left -= frame) {
            engine::Application::StepFrame(std::min(frame, left));
            Orvalis::test::PumpFor(std::chrono::milliseconds(0));
        }
    }

    int Writes() const
    {
        return static_cast<int>(
            std::count_if(log.lines().begin(), log.lines().end(), [](const std::string& line) {
                return line.find("GameManager: Saving...") != std::string::npos;
            }));
    }

    inline static std::unique_ptr<Orvalis::test::LiveBackend> backend;
    inline static const std::string password = "Secret123";
    std::unique_ptr<engine::KeyValueStore> keyValues;
    engine::MemoryCredentialStore credentials;
    std::string email;
    engine::LogCapture log;
};
