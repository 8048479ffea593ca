// SPDX-License-Identifier: MIT
// The mediation stand-in itself: what a player can do on its advert screen, what it reports, and what
// its rewarded advert looks like on a phone-sized window.
#include "engine/Ads/AdMediation.h"
#include "engine/Ads/AdvertScreen.h"
#include "engine/App/Application.h"
#include "engine/App/Window.h"
#include "engine/Input/Input.h"
#include "engine/Platform/Screen.h"
#include "engine/Render/GLContextGeneration.h"
#include "engine/Render/GLRenderer.h"
#include "engine/Scene/GameObject.h"
#include "engine/UI/Button.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/EventSystem.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/Text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace engine {
namespace {

// Drives the advert service through whole frames and injected touches, then compares the order of
// its reports with what a player would have caused. The fixture clears the shared application,
// input and event state around each test. Most tests take the shared AdMediation instance from
// Started, attach a Reports recorder and step time by hand. The last test also draws the advert in
// a real window and checks single pixels. Every wait is a whole number of 1/16 s frames, which
// floats hold exactly, so no rounding builds up.
constexpr float frame = 1.0f / 16.0f;

class AdMediationTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Application::Reset();
        Input::Reset();
        EventSystem::Reset();
        Screen::SetSize(540, 960);
        // Comes after the resets, because EventSystem::Reset would undo it, and the taps need it
        // to reach a button.
        EventSystem::Install();
    }
    void TearDown() override
    {
        Application::Reset();
        Input::Reset();
        EventSystem::Reset();
    }

    static void StepSeconds(float seconds)
    {
        // Rounds to the nearest whole frame: 0.25 s is 4 frames and 10 s is 160, while less than
        // half a frame steps nothing.
        for (int i = 0; i < static_cast<int>(std::lround(seconds / frame)); ++i) {
            Application::StepFrame(frame);
        }
    }

    static void Tap(Button* button)
    {
        // The layout must be current before the rectangle is read, or the touch could land where
        // the button used to be.
        Canvas::ForceUpdateCanvases();
        const Rect place = button->rectTransform()->worldRect();
        const Vector2 centre{place.x + place.width / 2.0f, place.y + place.height / 2.0f};
        // Press and release go into separate frames, so that each phase is seen on its own. A tap
        // therefore also moves time on by two frames, 0.125 s.
        Input::InjectTouch(0, TouchPhase::Began, centre);
        Application::StepFrame(frame);
        Input::InjectTouch(0, TouchPhase::Ended, centre);
        Application::StepFrame(frame);
    }

    // A rewarded video loaded and shown for a second, its advert on screen.
    static AdvertScreen* ShowRewarded(AdMediation& sdk, const std::string& placement)
    {
        sdk.LoadRewardedVideo();
        StepSeconds(0.25f);
        sdk.ShowRewardedVideo(placement);
        // One second into the 6 s countdown of Started: 5 s are left, and the 2 s wait before
        // closing is not over.
        StepSeconds(1.0f);
        return sdk.screen();
    }

    // The shipped adverts with a 6 s countdown that may be skipped after 2 s, loads that fill at once.
    static AdMediation& Started(std::vector<AdLoadOutcome> loads = {})
    {
        AdMediation& sdk = AdMediation::Default();
        // Starts from the current settings and changes just what the tests time, so the adverts
        // themselves stay as configured.
        AdMediationConfig config = sdk.config();
        config.initializationSeconds = 0.0f;
        config.loadSeconds = 0.0f;
        config.advertSeconds = 6.0f;
        config.skipAfterSeconds = 2.0f;
        // With this value the tests see the reward reported before the close, and the close says
        // that no reward is still to come.
        config.rewardAfterCloseSeconds = -1.0f;
        config.fillRate = 1.0f;
        config.scriptedLoads = std::move(loads);
        sdk.Configure(std::move(config));
        // Loads then happen when a test asks for one, which keeps the recorded reports
        // predictable.
        sdk.SetManualLoadRewardedVideo(true);
        sdk.Init("test-key");
        StepSeconds(0.25f);
        return sdk;
    }
};

// What the stand-in reported, in order.
struct Reports {
    std::vector<std::string> seen;
    // Declared after the list, so it is destroyed first and no handler outlives the strings it
    // appends to.
    std::vector<Subscription> held;

    explicit Reports(AdMediation& sdk)
    {
        // Each handler captures this, so a Reports must stay where it was built; a copy would
        // leave the handlers writing to the first one.
        held.push_back(sdk.onRewardedReady.Add([this] { seen.push_back("ready"); }));
        held.push_back(sdk.onRewardedOpened.Add([this] { seen.push_back("opened"); }));
        held.push_back(sdk.onRewardedClosed.Add(
            [this](bool toCome) { seen.push_back(toCome ? "closed, reward to come" : "closed"); }));
        held.push_back(sdk.onRewardedRewarded.Add(
            [this](const std::string& placement) { seen.push_back("rewarded " + placement); }));
        held.push_back(sdk.onRewardedLoadFailed.Add(
            [this](const AdError& error) { seen.push_back("load failed " + std::to_string(error.code)); }));
    }
};

TEST_F(AdMediationTest, ARewardedAdvertPaysOnlyWhenItsCountdownEndsAndClosesOnlyWhenAllowed)
{
    AdMediation& sdk = Started();
    Reports reports(sdk);
    AdvertScreen* advert = ShowRewarded(sdk, "gift");
    ASSERT_NE(advert, nullptr);
    // Before the skip delay there is nothing to tap.
    EXPECT_FALSE(advert->closeButton()->gameObject()->activeInHierarchy());
    EXPECT_EQ(advert->countdownText()->text(), "Reward in 5 s");

    // A pause stops the countdown where it stands.
    sdk.OnApplicationPause(true);
    // Longer than the whole countdown, so a timer that ignored the pause would show here.
    StepSeconds(10.0f);
    EXPECT_EQ(advert->countdownText()->text(), "Reward in 5 s");
    sdk.OnApplicationPause(false);

    // With the second already played this makes 6.5 s, just past the 6 s countdown. The paused 10
    // s do not count.
    StepSeconds(5.5f);
    EXPECT_TRUE(advert->closeButton()->gameObject()->activeInHierarchy());
    EXPECT_EQ(advert->countdownText()->text(), "Reward earned!");
    Tap(advert->closeButton());
    StepSeconds(0.25f);
    // The order matters: the reward comes before the close, and plain "closed" means the flag for
    // a reward to come was false.
    EXPECT_EQ(reports.seen, (std::vector<std::string>{"ready", "opened", "rewarded gift", "closed"}));
    EXPECT_EQ(sdk.screen(), nullptr);
}

TEST_F(AdMediationTest, ClosingARewardedAdvertEarlyForfeitsItsReward)
{
    AdMediation& sdk = Started();
    Reports reports(sdk);
    ASSERT_NE(ShowRewarded(sdk, "endMinigame"), nullptr);
    // 2.5 s in all: past the 2 s after which closing is allowed, well short of the 6 s that earn
    // the reward.
    StepSeconds(1.5f);
    Tap(sdk.screen()->closeButton());
    // Long enough for the rest of the countdown to have run out, so a late reward would be
    // recorded.
    StepSeconds(10.0f);
    EXPECT_EQ(reports.seen, (std::vector<std::string>{"ready", "opened", "closed"}));
}

TEST_F(AdMediationTest, ScriptedOutcomesComeFirstInOrderThenTheFillRateDecides)
{
    AdMediation& sdk = Started({AdLoadOutcome::NoFill, AdLoadOutcome::Fill});
    AdMediationConfig config = sdk.config();
    // Started fills every unscripted load; at 0 an unscripted load must fail, which tells the
    // script apart from the rate.
    config.fillRate = 0.0f;
    config.scriptedLoads = {AdLoadOutcome::NoFill, AdLoadOutcome::Fill};
    sdk.Configure(config);
    Reports reports(sdk);
    // Load 1 takes the scripted NoFill and reports 509, load 2 takes the scripted Fill and plays
    // through, load 3 finds the script used up and fails by the rate of 0.
    for (int i = 0; i < 3; ++i) {
        sdk.LoadRewardedVideo();
        StepSeconds(0.25f);
        if (sdk.IsRewardedVideoAvailable()) {
            sdk.ShowRewardedVideo("gift");
            // Runs past the 6 s countdown, so the reward is earned before the tap closes the
            // advert.
            StepSeconds(7.0f);
            Tap(sdk.screen()->closeButton());
        }
    }
    EXPECT_EQ(reports.seen, (std::vector<std::string>{"load failed 509", "ready", "opened", "rewarded gift",
                                                      "closed", "load failed 509"}));
}

TEST_F(AdMediationTest, WithoutAnApplicationKeyItNeverStartsAndNothingFills)
{
    // Started would pass a key, so this test works on the shared instance directly.
    AdMediation& sdk = AdMediation::Default();
    int completions = 0;
    Subscription completed = sdk.onInitializationCompleted.Add([&] { ++completions; });
    sdk.Init("");
    Reports reports(sdk);
    sdk.LoadRewardedVideo();
    StepSeconds(5.0f);
    EXPECT_EQ(completions, 0);
    EXPECT_FALSE(sdk.initialized());
    // A load without initialization reports 508, distinct from the 509 of a load that found no
    // advert.
    EXPECT_EQ(reports.seen, (std::vector<std::string>{"load failed 508"}));
}

TEST_F(AdMediationTest, ABannerSitsAtItsEdgeOfTheScreenAndReportsATapOnItsAction)
{
    AdMediation& sdk = Started();
    int clicks = 0;
    Subscription clicked = sdk.onBannerClicked.Add([&] { ++clicks; });
    for (BannerPosition position : {BannerPosition::Top, BannerPosition::Bottom}) {
        sdk.LoadBanner(BannerSize::Banner, position, "house");
        StepSeconds(0.25f);
        sdk.DisplayBanner();
        GameObject* banner = sdk.banner();
        ASSERT_NE(banner, nullptr);
        Canvas::ForceUpdateCanvases();
        Button* action = banner->GetComponentInChildren<Button>();
        ASSERT_NE(action, nullptr);
        // The button is only part of the banner; its parent is the strip that has to span the
        // screen and touch the edge.
        const Rect strip = static_cast<RectTransform*>(action->transform()->parent())->worldRect();
        if (position == BannerPosition::Top) {
            // World y grows upwards: the top banner ends at 960, the screen height, and the bottom
            // one starts at 0.
            EXPECT_NEAR(strip.y + strip.height, 960.0f, 1.0f);
        } else {
            EXPECT_NEAR(strip.y, 0.0f, 1.0f);
        }
        EXPECT_NEAR(strip.width, 540.0f, 1.0f);
        Tap(action);
        sdk.DestroyBanner();
        // The banner must be gone after this frame, before the next position is loaded.
        Application::StepFrame(frame);
        EXPECT_EQ(sdk.banner(), nullptr);
    }
    EXPECT_EQ(clicks, 2);
}

// A language and the countdown text expected one second into the 6 s advert.
struct Shown {
    const char* language;
    const char* countdown;
};

TEST_F(AdMediationTest, TheRewardedAdvertIsDrawnAsAProductCardInEachLanguage)
{
    Result<std::unique_ptr<Window>> opened = Window::Open({"advert", 540, 960});
    ASSERT_TRUE(opened) << opened.error();
    std::unique_ptr<Window> window = std::move(opened).value();
    // Keeps layout units equal to window pixels, since the probes below use layout positions as
    // bitmap coordinates.
    Screen::SetSize(540, 960);
    auto renderer = std::make_unique<GLRenderer>();
    const char* data = std::getenv("XDG_DATA_HOME");
    const std::filesystem::path folder = std::filesystem::path(data != nullptr ? data : ".") / "screenshots";
    std::filesystem::create_directories(folder);

    for (const Shown& shown : {Shown{"en", "Reward in 5 s"}, Shown{"es", "Recompensa en 5 s"}}) {
        SCOPED_TRACE(shown.language);
        AdMediation& sdk = Started();
        sdk.language(shown.language);
        AdvertScreen* advert = ShowRewarded(sdk, "gift");
        ASSERT_NE(advert, nullptr);
        EXPECT_EQ(advert->countdownText()->text(), shown.countdown);

        // Lays out, draws, saves a picture such as RewardedAdvert.en.png and returns the pixels.
        // It uses EXPECT because ASSERT cannot be used where a value is returned; a failed read
        // gives an empty bitmap.
        auto draw = [&](const std::string& name) {
            window->BeginFrame();
            Canvas::ForceUpdateCanvases();
            renderer->Render();
            EXPECT_TRUE(renderer->Screenshot(folder / (name + "." + shown.language + ".png")));
            Result<Bitmap> pixels = renderer->ReadPixels();
            EXPECT_TRUE(pixels);
            return pixels ? std::move(pixels).value() : Bitmap{};
        };
        // The part must be a UI component, as its transform is cast to RectTransform unchecked;
        // without a transform the result is the origin.
        auto centreOf = [](Component* part) {
            const Rect place = part->transform() != nullptr
                                   ? static_cast<RectTransform*>(part->transform())->worldRect()
                                   : Rect{};
            return Vector2{place.x + place.width / 2.0f, place.y + place.height / 2.0f};
        };
        Bitmap before = draw("RewardedAdvert");
        // The action button is orange and the card around it cream: an advert, not a grey box.
        const Vector2 action = centreOf(advert->actionButton());
        // Both probes are placed from the button's centre: 100 px to the side is still on the
        // button, 70 px off in y is on the card.
        Color32 actionPixel = before.Get(static_cast<int>(action.x - 100.0f), static_cast<int>(action.y));
        EXPECT_GT(actionPixel.r, 200);
        EXPECT_LT(actionPixel.b, 100);
        Color32 cardPixel = before.Get(static_cast<int>(action.x), static_cast<int>(action.y + 70.0f));
        EXPECT_GT(cardPixel.r, 230);
        EXPECT_GT(cardPixel.b, 200);

        // Once closing is allowed, the close control is drawn in the top right corner.
        StepSeconds(2.0f);
        // Three seconds in, past the 2 s wait. The same point is compared in both pictures, so
        // going from dark to light shows that the control appeared.
        Bitmap after = draw("RewardedAdvertClosable");
        const Vector2 close = centreOf(advert->closeButton());
        Color32 closeBefore =
            before.Get(static_cast<int>(close.x - 20.0f), static_cast<int>(close.y - 20.0f));
        Color32 closeAfter = after.Get(static_cast<int>(close.x - 20.0f), static_cast<int>(close.y - 20.0f));
        EXPECT_LT(closeBefore.r, 80);
        EXPECT_GT(closeAfter.r, 120);

        // Gives the next language a fresh application, with the event system put back as SetUp
        // does.
        Application::Reset();
        EventSystem::Install();
    }
    // Cached textures and text outlive this context: they must know it is gone.
    renderer.reset();
    // The renderer is released first, while the window's context still exists.
    window.reset();
    GLContextGeneration::Advance();
}

} // namespace
} // namespace engine
