// SPDX-License-Identifier: MIT
#pragma once

// A fixture that plays the game as a player would: the real house scene on the manual clock, against a
// real pibo-backend of the suite's own, with touches injected at the controls' places on a 540 x 960
// screen and text typed into the focused field. The credential store is an in-memory one (or the test's
// own `keyring`), kept across the starts of a test, since a headless machine has no Secret Service.

#include "base/LogCapture.h"
#include "engine/App/Application.h"
#include "engine/App/FramePhase.h"
#include "engine/App/Window.h"
#include "engine/Input/Input.h"
#include "engine/Platform/Culture.h"
#include "engine/Platform/LocalClock.h"
#include "engine/Platform/PlatformServices.h"
#include "engine/Platform/Screen.h"
#include "engine/Render/Bitmap.h"
#include "engine/Render/GLContextGeneration.h"
#include "engine/Render/GLRenderer.h"
#include "engine/Scene/SceneManager.h"
#include "engine/Storage/KeyValueStore.h"
#include "engine/Storage/MemoryCredentialStore.h"
#include "engine/UI/CanvasGroup.h"
#include "engine/UI/EventSystem.h"
#include "engine/UI/InputField.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/Text.h"
#include "framework/Management/Backend/BackendManager.h"
#include "framework/Management/Localization/LocalizationManager.h"
#include "framework/Management/User/UserManager.h"
#include "framework/Menu/MenuBase.h"
#include "framework/Menu/MessageMenu.h"
#include "game/Game/HouseScene.h"
#include "game/Tutorial/TutorialManager.h"
#include "tests/framework/Support/LiveBackend.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>

namespace pibo::test {

class HousePlayThrough : public ::testing::Test {
protected:
    static constexpr int width = 540;
    static constexpr int height = 960;
    static constexpr const char* password = "Secret123";
    static constexpr const char* finished = "ApplicationInitializer: start-up finished";

    static void SetUpTestSuite()
    {
        backend = std::make_unique<Orvalis::test::LiveBackend>(
            ::testing::UnitTest::GetInstance()->current_test_suite()->name());
    }
    static void TearDownTestSuite() { backend.reset(); }

    void SetUp() override
    {
        ASSERT_TRUE(backend->running());
        ASSERT_TRUE(Orvalis::BackendManager::ChooseServer(backend->Url("")));
        engine::Culture::SetCurrent(engine::Culture::FromName("en-US"));
        for (std::string_view key : {Orvalis::UserManager::emailKey, Orvalis::UserManager::identifierKey}) {
            (void)engine::KeyValueStore::Default().DeleteKey(key);
        }
        // A player who has had the tour, so its offer does not stand in the way of what a test plays.
        (void)engine::KeyValueStore::Default().SetInt(TutorialManager::key, 1);
        // A day outside the seasonal events, so no announcement stands in the way either.
        engine::LocalClock::SetSource([] { return engine::DateTime{2026, 6, 15, 12, 0, 0}; });
        engine::Screen::SetSize(width, height);
        engine::EventSystem::Install();
        poll = engine::Application::AddPhaseHook(engine::FramePhase::Input,
                                                 [] { engine::PlatformServices::Poll(); });
    }

    void TearDown() override
    {
        engine::Application::Reset();
        engine::Input::Reset();
        engine::EventSystem::Uninstall();
        poll.Reset();
        engine::LocalClock::SetSource({});
        (void)Orvalis::BackendManager::ChooseServer(std::nullopt);
        if (window != nullptr) {
            renderer.reset();
            window.reset();
            engine::GLContextGeneration::Advance();
        }
    }

    // A fresh run of the game: the house scene built as the executable builds it, with this test's
    // credential store.
    void Start()
    {
        engine::Application::Reset();
        engine::Input::Reset();
        log.Clear();
        engine::SceneManager::Register(HouseScene::buildIndex, "House", [this](engine::Scene& scene) {
            HouseScene::Build(scene, false);
            Orvalis::UserManager::instance()->stores(engine::KeyValueStore::Default(), *keyring);
        });
        engine::SceneManager::LoadSceneAdditive(HouseScene::buildIndex);
        Frame();
        ASSERT_EQ(&Orvalis::UserManager::instance()->credentials(), keyring);
    }

    // One frame at 30 per second; the backend answers in real time, so each frame also gives it a moment.
    static void Frame()
    {
        engine::Application::StepFrame(1.0f / 30.0f);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }

    // Steps frames until `done`, the time limit, or the game quitting.
    static bool WaitUntil(const std::function<bool()>& done,
                          std::chrono::seconds limit = std::chrono::seconds(20))
    {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline || engine::Application::isQuitting()) {
                return done();
            }
            Frame();
        }
        return true;
    }

    // Open, faded in and taking touches.
    static bool Ready(Orvalis::MenuBase* menu)
    {
        return menu != nullptr && menu->isOpen() && menu->canvasGroup()->interactable() &&
               menu->canvasGroup()->alpha() == 1.0f;
    }

    static void WaitReady(Orvalis::MenuBase* menu, const char* what)
    {
        ASSERT_TRUE(WaitUntil([menu] { return Ready(menu); })) << what << " never became ready";
    }

    // A finger down and up at the centre of the control, as the screen sees it.
    static void Tap(engine::Selectable* control)
    {
        ASSERT_NE(control, nullptr);
        const engine::Rect area = control->rectTransform()->worldRect();
        const engine::Vector2 centre{area.x + area.width / 2.0f, area.y + area.height / 2.0f};
        ASSERT_TRUE(centre.x > 0 && centre.x < width && centre.y > 0 && centre.y < height) << "off screen";
        engine::Input::InjectTouch(0, engine::TouchPhase::Began, centre);
        Frame();
        engine::Input::InjectTouch(0, engine::TouchPhase::Ended, centre);
        Frame();
    }

    static void Type(engine::InputField* field, const std::string& text)
    {
        Tap(field);
        ASSERT_TRUE(field->isFocused());
        engine::Input::InjectText(text);
        Frame();
        EXPECT_EQ(field->text(), text);
    }

    static std::string Translate(const char* table, const char* key)
    {
        return Orvalis::LocalizationManager::instance()->Translate(table, key);
    }

    // The message dialog showing `key`, ready for an answer.
    static void ExpectDialog(const char* key)
    {
        Orvalis::MessageMenu* dialog = Orvalis::MessageMenu::instance();
        WaitReady(dialog, key);
        EXPECT_EQ(dialog->messageText()->text(), Translate("Message", key));
    }

    // Draws the screen as it stands into a PNG under the suite's data directory and reads it back.
    engine::Bitmap Screenshot(const std::string& name)
    {
        if (window == nullptr) {
            engine::Result<std::unique_ptr<engine::Window>> opened =
                engine::Window::Open({"pibo", width, height});
            if (!opened) {
                ADD_FAILURE() << opened.error();
                return engine::Bitmap();
            }
            window = std::move(opened).value();
            engine::GLContextGeneration::Advance();
            renderer = std::make_unique<engine::GLRenderer>();
        }
        renderer->Render();
        const std::filesystem::path file =
            std::filesystem::path(std::getenv("XDG_DATA_HOME")) / (name + ".png");
        const engine::Status written = renderer->Screenshot(file);
        EXPECT_TRUE(written) << written.error();
        engine::Result<engine::Bitmap> image = engine::Bitmap::Load(file);
        EXPECT_TRUE(image) << image.error();
        return image ? std::move(image).value() : engine::Bitmap();
    }

    static inline std::unique_ptr<Orvalis::test::LiveBackend> backend;
    engine::MemoryCredentialStore credentials;
    // The store the next Start hands the game; a test may point it at a keyring of its own.
    engine::CredentialStore* keyring = &credentials;
    engine::LogCapture log;
    engine::Subscription poll;
    std::unique_ptr<engine::Window> window;
    std::unique_ptr<engine::GLRenderer> renderer;
};

} // namespace pibo::test
