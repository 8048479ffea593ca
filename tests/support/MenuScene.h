// SPDX-License-Identifier: MIT
#pragma once

// A test fixture for menus and start-up on the manual clock: a fresh application with the default
// platform services polled each frame, and the framework's menus built on a menu canvas.

#include "engine/App/Application.h"
#include "engine/App/FramePhase.h"
#include "engine/Core/Subscription.h"
#include "engine/Input/Input.h"
#include "engine/Platform/Culture.h"
#include "engine/Platform/PlatformServices.h"
#include "engine/Platform/Screen.h"
#include "engine/Scene/Transform.h"
#include "engine/UI/Button.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/EventSystem.h"
#include "engine/UI/RectTransform.h"
#include "framework/Management/Localization/LocalizationManager.h"
#include "framework/Menu/InitialLoadingMenu.h"
#include "framework/Menu/InitialLoadingMenuTemplate.h"
#include "framework/Menu/MenuWidgets.h"
#include "framework/Menu/MessageMenu.h"
#include "framework/Menu/MessageMenuTemplate.h"

#include <gtest/gtest.h>

namespace Orvalis::testing {

class MenuScene : public ::testing::Test {
protected:
    // 1/16 s adds up exactly in binary, so a 0.25 s fade takes exactly four frames after its call.
    static constexpr float frame = 1.0f / 16.0f;

    void SetUp() override
    {
        engine::Culture::SetCurrent(engine::Culture::FromName("en-US"));
        engine::Application::Reset();
        engine::Input::Reset();
        engine::EventSystem::Reset();
        // The phone-shaped window pibo opens.
        engine::Screen::SetSize(540, 960);
        engine::EventSystem::Install();
        poll = engine::Application::AddPhaseHook(engine::FramePhase::Input,
                                                 [] { engine::PlatformServices::Poll(); });
        // The fades measure the frame that was running when they began: start from a whole frame.
        Step();
    }

    void TearDown() override
    {
        engine::Application::Reset();
        engine::Input::Reset();
        engine::EventSystem::Reset();
        poll.Reset();
    }

    void Step(int frames = 1)
    {
        for (int i = 0; i < frames; ++i) {
            ++stepped;
            engine::Application::StepFrame(frame);
        }
    }

    // A finger pressed and lifted on the button's centre over two frames, as a player taps it.
    void Tap(engine::Button* button)
    {
        engine::Canvas::ForceUpdateCanvases();
        const engine::Rect place = button->rectTransform()->worldRect();
        const engine::Vector2 centre{place.x + place.width / 2.0f, place.y + place.height / 2.0f};
        engine::Input::InjectTouch(0, engine::TouchPhase::Began, centre);
        Step();
        engine::Input::InjectTouch(0, engine::TouchPhase::Ended, centre);
        Step();
    }

    engine::Transform* MenuCanvas()
    {
        if (!canvas) {
            canvas = MenuWidgets::CreateCanvas("MenuCanvas");
        }
        return canvas->transform();
    }

    InitialLoadingMenu* BuildProgress() { return BuildInitialLoadingMenu(MenuCanvas()); }
    MessageMenu* BuildMessage() { return BuildMessageMenu(MenuCanvas()); }

    // Loads the shipped string tables, as start-up's localization step does; they are ready one frame on.
    void LoadTexts()
    {
        bool loaded = false;
        LocalizationManager::instance()->Initialize(
            [&](InitializationResponse response) { loaded = response.success; });
        Step();
        ASSERT_TRUE(loaded);
    }

    // Frames stepped since the fixture began, the one running included; callbacks record it to show
    // in which frame they ran.
    int stepped = 0;

private:
    engine::Subscription poll;
    engine::Handle<engine::Canvas> canvas;
};

} // namespace Orvalis::testing
