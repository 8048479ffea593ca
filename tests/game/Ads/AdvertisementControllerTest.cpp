// SPDX-License-Identifier: MIT
// The interstitial policy over the real advertising service and its mediation stand-in: when a request
// is refused, when it is shown behind the busy overlay, and that its caller hears back exactly once.
#include "game/Ads/AdvertisementController.h"
#include "base/LogCapture.h"
#include "engine/Ads/AdMediation.h"
#include "engine/Ads/AdvertScreen.h"
#include "engine/Platform/LocalClock.h"
#include "engine/Storage/KeyValueStore.h"
#include "framework/Management/Advertisement/AdvertisementManager.h"
#include "framework/Menu/LoadingMenu.h"
#include "framework/Menu/LoadingMenuTemplate.h"
#include "game/Tutorial/TutorialManager.h"
#include "tests/support/MenuScene.h"

#include <chrono>
#include <cmath>
#include <string>
#include <vector>

namespace {

using engine::AdLoadOutcome;
using engine::DateTime;

class AdvertisementControllerTest : public Orvalis::testing::MenuScene {
protected:
    void SetUp() override
    {
        MenuScene::SetUp();
        (void)engine::KeyValueStore::Default().DeleteKey(TutorialManager::key);
        previousClock = engine::LocalClock::SetSource([this] { return now; });
        overlay = Orvalis::BuildLoadingMenu(MenuCanvas());
        tutorial = engine::GameObject::Create("TutorialManager")->AddComponent<TutorialManager>();
        controller =
            engine::GameObject::Create("AdvertisementController")->AddComponent<AdvertisementController>();
    }

    void TearDown() override
    {
        engine::LocalClock::SetSource(previousClock);
        (void)engine::KeyValueStore::Default().DeleteKey(TutorialManager::key);
        MenuScene::TearDown();
    }

    // The stand-in scripted load by load, with short adverts, and the service started.
    void Adverts(std::vector<AdLoadOutcome> loads)
    {
        engine::AdMediation& sdk = engine::AdMediation::Default();
        engine::AdMediationConfig config = sdk.config();
        config.initializationSeconds = 0.0f;
        config.loadSeconds = 0.25f;
        config.advertSeconds = 3.0f;
        config.skipAfterSeconds = 1.0f;
        config.fillRate = 0.0f;
        config.scriptedLoads = std::move(loads);
        sdk.Configure(std::move(config));
        bool started = false;
        Orvalis::AdvertisementManager::instance()->Initialize(
            [&](Orvalis::InitializationResponse response) { started = response.success; });
        Step(4);
        ASSERT_TRUE(started);
    }

    // Asks for an interstitial; the player closes any advert as soon as it may be closed. Returns how
    // many times the caller heard back, and whether that was inside the call (a refusal).
    struct Outcome {
        int answers = 0;
        bool answeredAtOnce = false;
        bool shown = false;
    };
    Outcome Request(float forSeconds = 10.0f)
    {
        Outcome outcome;
        bool inCall = true;
        controller->ShowInterstitial("bedMenu", [&] {
            ++outcome.answers;
            outcome.answeredAtOnce = inCall;
        });
        inCall = false;
        for (int i = 0; i < static_cast<int>(std::lround(forSeconds / frame)); ++i) {
            engine::AdvertScreen* advert = engine::AdMediation::Default().screen();
            if (advert != nullptr && advert->closable()) {
                outcome.shown = true;
                // The advert is drawn over the busy overlay, which waits behind it.
                EXPECT_TRUE(overlay->isOpen());
                Tap(advert->closeButton());
                continue;
            }
            Step();
        }
        return outcome;
    }

    void Pass(int seconds)
    {
        now = DateTime::FromLocalSeconds(now.ToLocalSeconds() + std::chrono::seconds(seconds));
    }

    void StartTutorial()
    {
        TutorialAsset step;
        step.name = "tutorial_bed";
        // The step's overlay would come much later; the gate is shut from the request on.
        step.delayTime = 1000.0f;
        tutorial->tutorialAssets({step});
        tutorial->Setup();
        tutorial->LoadTutorial("tutorial_bed");
        ASSERT_TRUE(tutorial->isTutorial());
    }

    DateTime now{2026, 12, 30, 10, 0, 0};
    engine::LocalClock::Source previousClock;
    Orvalis::LoadingMenu* overlay = nullptr;
    TutorialManager* tutorial = nullptr;
    AdvertisementController* controller = nullptr;
    engine::LogCapture log;
};

TEST_F(AdvertisementControllerTest, TheFirstRequestIsShownAndTheNextOnlyOnceTheIntervalHasPassed)
{
    Adverts({AdLoadOutcome::Fill, AdLoadOutcome::Fill});
    Outcome first = Request();
    EXPECT_TRUE(first.shown);
    EXPECT_EQ(first.answers, 1);
    EXPECT_FALSE(first.answeredAtOnce);
    EXPECT_FALSE(overlay->isOpen());
    EXPECT_TRUE(log.Contains("AdvertisementController: Allowing showing interstitial..."));
    EXPECT_TRUE(log.Contains("AdvertisementController: Completed!"));

    // Counted from the end of the attempt, not its start.
    Pass(AdvertisementController::defaultSecondsBetweenAds - 1);
    Outcome early = Request(1.0f);
    EXPECT_FALSE(early.shown);
    EXPECT_EQ(early.answers, 1);
    EXPECT_TRUE(early.answeredAtOnce);
    EXPECT_TRUE(log.Contains("AdvertisementController: Returning ad for reason time"));

    Pass(1);
    Outcome onTime = Request();
    EXPECT_TRUE(onTime.shown);
    EXPECT_EQ(onTime.answers, 1);
}

TEST_F(AdvertisementControllerTest, AFailedInterstitialStillStartsTheInterval)
{
    Adverts({AdLoadOutcome::NoFill, AdLoadOutcome::Fill});
    Outcome failed = Request();
    EXPECT_FALSE(failed.shown);
    EXPECT_EQ(failed.answers, 1);
    EXPECT_FALSE(overlay->isOpen());
    Pass(10);
    Outcome refused = Request(1.0f);
    EXPECT_TRUE(refused.answeredAtOnce);
    EXPECT_EQ(refused.answers, 1);
}

TEST_F(AdvertisementControllerTest, WhileTheTutorialRunsEveryRequestIsRefusedAndTheIntervalIsUntouched)
{
    Adverts({AdLoadOutcome::Fill});
    StartTutorial();
    for (int i = 0; i < 2; ++i) {
        Outcome refused = Request(1.0f);
        EXPECT_TRUE(refused.answeredAtOnce);
        EXPECT_EQ(refused.answers, 1);
        EXPECT_FALSE(refused.shown);
    }
    EXPECT_TRUE(log.Contains("AdvertisementController: Returning ad for reason tutorial..."));
    tutorial->CompleteTutorial();
    Outcome shown = Request();
    EXPECT_TRUE(shown.shown);
    EXPECT_EQ(shown.answers, 1);
}

// The overlay would not open again while it is up or fading out, and would never call back.
TEST_F(AdvertisementControllerTest, ARequestWhileTheBusyOverlayIsUpOrFadingOutIsAnsweredAtOnce)
{
    Adverts({AdLoadOutcome::Fill});
    overlay->Open();
    Step(5);
    Outcome whileUp = Request(1.0f);
    EXPECT_TRUE(whileUp.answeredAtOnce);
    EXPECT_EQ(whileUp.answers, 1);

    overlay->Close();
    Step();
    ASSERT_TRUE(overlay->isOpen());
    Outcome whileFading = Request(1.0f);
    EXPECT_TRUE(whileFading.answeredAtOnce);
    EXPECT_EQ(whileFading.answers, 1);
    EXPECT_TRUE(log.Contains("AdvertisementController: Returning ad for reason busy"));

    // Neither refusal moved the interval: with the overlay gone, the advert shows.
    Outcome shown = Request();
    EXPECT_TRUE(shown.shown);
}

TEST_F(AdvertisementControllerTest, AClockSetBackRefusesUntilItHasPassedTheLastAttemptByTheInterval)
{
    Adverts({AdLoadOutcome::NoFill, AdLoadOutcome::Fill});
    Request();
    Pass(-3600);
    EXPECT_TRUE(Request(1.0f).answeredAtOnce);
    Pass(3600 + AdvertisementController::defaultSecondsBetweenAds - 1);
    EXPECT_TRUE(Request(1.0f).answeredAtOnce);
    Pass(1);
    EXPECT_TRUE(Request().shown);
}

} // namespace
