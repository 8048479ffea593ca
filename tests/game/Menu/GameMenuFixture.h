// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Platform/Screen.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/CanvasGroup.h"
#include "framework/Management/Localization/LocalizationManager.h"
#include "framework/Menu/MenuWidgets.h"
#include "framework/Menu/MessageMenu.h"
#include "framework/Menu/MessageMenuTemplate.h"
#include "game/Management/DataManager.h"
#include "game/Menu/LoadingMenu.h"
#include "game/Menu/StatusDisplayTemplates.h"
#include "tests/game/Management/GameFixture.h"

#include <string>

// A player with the shipped catalogues and a game record on a real pibo-backend, the message dialog
// and the busy overlay on a menu canvas; the screen under test is the test's to build.
class GameMenuFixture : public GameFixture {
protected:
    static constexpr float frame = 1.0f / 20.0f;

    void SetUp() override
    {
        GameFixture::SetUp();
        engine::Screen::SetSize(540, 960);
        StartAchievements();
        auto answer = Answer();
        DataManager::instance()->Initialize([answer](Orvalis::InitializationResponse a) { *answer = a; });
        ASSERT_TRUE(Orvalis::test::PumpUntil([answer] { return answer->has_value(); }));
        ASSERT_TRUE((*answer)->success) << (*answer)->error;
        ASSERT_TRUE(StartGame().success);
        canvas = Orvalis::MenuWidgets::CreateCanvas("MenuCanvas")->transform();
    }

    // The dialog and the overlay lie above the screens, so they are built after them.
    void BuildOverlays()
    {
        overlay = StatusDisplayTemplates::BuildLoadingMenu(canvas);
        message = Orvalis::BuildMessageMenu(canvas);
        Step(frame, frame);
    }

    void Wallet(int coins, int gems)
    {
        game().coins(coins);
        game().gems(gems);
    }

    // The "Message" key shown now, as its text, or "" when the dialog is closed.
    std::string Shown() const { return message->isOpen() ? message->messageText()->text() : ""; }
    static std::string Text(const std::string& key)
    {
        return Orvalis::LocalizationManager::instance()->Translate("Message", key);
    }

    void Yes()
    {
        message->multipleAcceptButton()->onClick().Invoke();
        Fades();
    }
    void No()
    {
        message->multipleCancelButton()->onClick().Invoke();
        Fades();
    }
    void Ok()
    {
        message->singleAcceptButton()->onClick().Invoke();
        Fades();
    }
    // Waits out a closing fade and the opening fade of whatever comes next.
    static void Fades() { Step(0.8f, frame); }

    engine::Transform* canvas = nullptr;
    LoadingMenu* overlay = nullptr;
    Orvalis::MessageMenu* message = nullptr;
};
