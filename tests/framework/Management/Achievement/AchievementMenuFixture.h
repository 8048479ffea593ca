// SPDX-License-Identifier: MIT
#pragma once

#include "engine/App/Application.h"
#include "engine/Core/Subscription.h"
#include "engine/Data/AssetCatalogue.h"
#include "engine/Platform/Culture.h"
#include "engine/Platform/PlatformServices.h"
#include "engine/Scene/Transform.h"
#include "engine/UI/Canvas.h"
#include "framework/Management/Localization/LocalizationManager.h"
#include "framework/Menu/MenuWidgets.h"
#include "tests/framework/Management/Achievement/AchievementFixture.h"
#include "tests/framework/Support/MainThread.h"

namespace Orvalis::test {

// The achievement fixture with the shipped achievements and English texts, a menu canvas, and frames
// stepped on the manual clock (1/16 s: a 0.25 s fade ends in the fourth frame after its call).
class AchievementMenuFixture : public AchievementFixture {
protected:
    static constexpr float frame = 1.0f / 16.0f;

    void SetUp() override
    {
        engine::Culture::SetCurrent(engine::Culture::FromName("en-US"));
        engine::Application::Reset();
        AchievementFixture::SetUp();
        poll = engine::Application::AddPhaseHook(engine::FramePhase::Input,
                                                 [] { engine::PlatformServices::Poll(); });
        std::optional<bool> texts;
        LocalizationManager::instance()->Initialize(
            [&](InitializationResponse response) { texts = response.success; });
        ASSERT_TRUE(PumpUntil([&] { return texts.has_value(); }));
        ASSERT_TRUE(*texts);
        // The fades measure the frame that was running when they began: start from a whole frame.
        Step();
    }

    void TearDown() override
    {
        AchievementFixture::TearDown();
        engine::Application::Reset();
        poll.Reset();
    }

    // Signs a new account in whose backend holds `values`, and starts the service on the shipped
    // achievements.
    void StartShipped(const std::string& tag, const std::map<std::string, int>& values)
    {
        SignIn(tag);
        for (const auto& [name, value] : values) {
            BackendSet(name, value);
        }
        ASSERT_TRUE(Start(&engine::AssetCatalogue::Default()).success);
    }

    engine::Transform* MenuCanvas()
    {
        if (!canvas) {
            canvas = MenuWidgets::CreateCanvas("MenuCanvas");
        }
        return canvas->transform();
    }

    static void Step(int frames = 1) { engine::Application::StepFrames(frames, frame); }

    static std::string Text(const std::string& key)
    {
        return LocalizationManager::instance()->Translate("Achievement", key);
    }

private:
    engine::Subscription poll;
    engine::Handle<engine::Canvas> canvas;
};

} // namespace Orvalis::test
