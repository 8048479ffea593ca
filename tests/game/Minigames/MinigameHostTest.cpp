// SPDX-License-Identifier: MIT
// The minigame host and its three screens with a test minigame, settling rounds into a real game record
// on a real pibo-backend: what a round pays, when the result screen opens, the player's answers, and
// the doubled reward with a watched and a failed video.
#include "base/Paths.h"
#include "engine/Ads/AdMediation.h"
#include "engine/Ads/AdvertScreen.h"
#include "engine/App/FramePhase.h"
#include "engine/Input/Input.h"
#include "engine/Platform/Culture.h"
#include "engine/Platform/LocalClock.h"
#include "engine/Platform/PlatformServices.h"
#include "engine/Platform/Screen.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/EventSystem.h"
#include "framework/Management/Advertisement/AdvertisementManager.h"
#include "framework/Management/Localization/LocalizationManager.h"
#include "framework/Menu/LoadingMenuTemplate.h"
#include "framework/Menu/MenuWidgets.h"
#include "framework/Menu/MessageMenu.h"
#include "framework/Menu/MessageMenuTemplate.h"
#include "game/Ads/AdvertisementController.h"
#include "game/Data/GameDate.h"
#include "game/Management/AnalyticsManager.h"
#include "game/Management/LevelManager.h"
#include "game/Minigames/MinigameMenu.h"
#include "game/Minigames/MinigameMenuTemplates.h"
#include "game/Minigames/MinigameResultMenu.h"
#include "game/Minigames/MinigameStartMenu.h"
#include "tests/game/Management/GameFixture.h"
#include "tests/game/Minigames/TestMinigame.h"

#include <chrono>
#include <fstream>
#include <optional>
#include <vector>

namespace {

using engine::DateTime;

// One sixteenth is exact in binary, so sixteen of these steps add up to one second with no drift.
// Waits below are given in seconds and run in steps of this length.
constexpr float frame = 1.0f / 16.0f;

// These rules are static, so they run without a host, a scene or a game record.
TEST(MinigameSettlementRules, NeedSharesChangesAndTheDailyGift)
{
    struct Share {
        int score;
        float factor;
        float expected;
    };
    // A factor of 0 must not divide by zero, and a negative score counts as no score.
    for (const Share& c : std::vector<Share>{{0, 500, 1.0f},
                                             {250, 500, 0.5f},
                                             {500, 500, 0.0f},
                                             {900, 500, 0.0f},
                                             {-40, 500, 1.0f},
                                             {10, 0, 0.0f},
                                             {0, 0, 1.0f}}) {
        // The share is what is left of the factor, held to 0 .. 1: 250 of 500 leaves 0.5, 900 of
        // 500 is held at 0 and -40 counts as 0 and leaves 1. With a factor of 0 a score of 10
        // leaves nothing, while a score of 0 still leaves the full share.
        EXPECT_FLOAT_EQ(MinigameManager::RemainingShare(c.score, c.factor), c.expected)
            << c.score << "/" << c.factor;
    }
    struct Change {
        float curve;
        int scale;
        int max;
        int expected;
    };
    // Halves round to even; the change is held to 0 .. a third of the need's maximum.
    for (const Change& c : std::vector<Change>{{0.5f, 100, 100, 33},
                                               {0.5f, 50, 100, 25},
                                               {0.25f, 50, 100, 12},
                                               {0.3f, 50, 100, 15},
                                               {-0.5f, 100, 100, 0},
                                               {9.0f, 50, 100, 33},
                                               {0.0f, 100, 100, 0}}) {
        // Curve value times scale, rounded, then held: 0.5 × 100 is 50 and is cut to 33, a third
        // of 100. 0.25 × 50 is 12.5, which goes to the even 12 and not to 13. A negative curve
        // gives 0, so a need never changes in the opposite direction.
        EXPECT_EQ(MinigameManager::NeedChange(c.curve, c.scale, c.max), c.expected)
            << c.curve << "×" << c.scale;
    }
    const DateTime today{2026, 12, 30, 10, 0, 0};
    struct Gift {
        std::optional<DateTime> last;
        bool available;
    };
    // The calendar day decides, not the hours gone by: 00:05 today is nearly ten hours back and
    // blocks the gift, while 23:59 yesterday is only minutes older and allows it.
    for (const Gift& c : std::vector<Gift>{{std::nullopt, true},
                                           {DateTime{2026, 12, 30, 0, 5, 0}, false},
                                           {DateTime{2026, 12, 29, 23, 59, 0}, true},
                                           // The same day of the year, a year ago: a new day all the same.
                                           {DateTime{2025, 12, 30, 10, 0, 0}, true}}) {
        // The date is turned into text only when there is one, as the first case holds none.
        EXPECT_EQ(MinigameManager::GiftAvailable(c.last, today), c.available)
            << (c.last ? GameDate::ToText(*c.last) : "never");
    }
    EXPECT_EQ(MinigameResultMenu::BestScoreAchievements(Minigame::Skyscraper).front(),
              "achievement_skyscraper_1");
    // A value with no achievements gives an empty list, so a caller must check before it takes the
    // front.
    EXPECT_TRUE(MinigameResultMenu::BestScoreAchievements(static_cast<Minigame>(9)).empty());
}

// Each test gets a fresh host, its menus on one canvas and a scripted minigame in place of a real
// one. The raw pointers are filled by SetUp and refer to components that belong to their game
// objects, so the fixture never deletes them.
class MinigameHostTest : public GameFixture {
protected:
    // The order matters: the base fixture first, then input, clock and game record, then texts,
    // menus and the host. A failed ASSERT here skips the test body, but TearDown still runs.
    void SetUp() override
    {
        GameFixture::SetUp();
        engine::Culture::SetCurrent(engine::Culture::FromName("en-US"));
        // Taps aim at the centre of laid-out buttons, so the layout needs a known screen size.
        engine::Screen::SetSize(540, 960);
        engine::Input::Reset();
        engine::EventSystem::Reset();
        engine::EventSystem::Install();
        // Platform services are polled in the input phase of each frame until the subscription is
        // reset in TearDown.
        poll = engine::Application::AddPhaseHook(engine::FramePhase::Input,
                                                 [] { engine::PlatformServices::Poll(); });
        // The source reads the member on each call, so the day stands still unless a test changes
        // it. It captures this fixture, which is why TearDown has to put the old source back.
        previousClock = engine::LocalClock::SetSource([this] { return now; });
        StartAchievements();
        ASSERT_TRUE(StartGame().success);
        bool texts = false;
        Orvalis::LocalizationManager::instance()->Initialize(
            [&texts](Orvalis::InitializationResponse r) { texts = r.success; });
        Frames(frame);
        ASSERT_TRUE(texts);

        // Every test uses the same path, so the old file goes before collection starts; otherwise
        // the line counts would include earlier tests.
        std::filesystem::remove(analyticsFile);
        sink.StartDataCollection();
        AnalyticsManager::instance()->sink(sink);

        engine::Transform* canvas = Orvalis::MenuWidgets::CreateCanvas("MenuCanvas")->transform();
        display = MinigameMenuTemplates::BuildMinigameMenu(canvas);
        start = MinigameMenuTemplates::BuildStartMenu(canvas);
        result = MinigameMenuTemplates::BuildResultMenu(canvas);
        Orvalis::BuildLoadingMenu(canvas);
        message = Orvalis::BuildMessageMenu(canvas);
        ads = engine::GameObject::Create("AdvertisementController")->AddComponent<AdvertisementController>();

        host = engine::GameObject::Create("MinigameManager")->AddComponent<MinigameManager>();
        // c = x, so each need's change reads straight off its share.
        host->curve = engine::AnimationCurve({{0.0f, 0.0f, 1.0f, 1.0f}, {1.0f, 1.0f, 1.0f, 1.0f}});
        // The four factors set a score of 150 apart: short of fun's 200 and food's 400, past
        // energy's 100, and against hygiene's 0.
        MinigameAsset tuning;
        tuning.minigame = Minigame::Highway;
        tuning.funFactor = 200;
        tuning.energyFactor = 100;
        tuning.foodFactor = 400;
        tuning.hygieneFactor = 0;
        host->minigames = {tuning};
        minigame = engine::GameObject::Create("TestMinigame")->AddComponent<TestMinigame>();
        Frames(frame);
        // The interstitial policy has just allowed one: the result screen opens without an advert.
        ads->lastAdTime = now;
    }

    // The clock goes back first, since its source points into this object. The base fixture, set
    // up first, is taken down last.
    void TearDown() override
    {
        engine::LocalClock::SetSource(previousClock);
        poll.Reset();
        engine::Input::Reset();
        engine::EventSystem::Reset();
        GameFixture::TearDown();
    }

    // Takes seconds, not a number of frames: Frames(frame) is a single step.
    static void Frames(float seconds) { Step(seconds, frame); }

    // A real touch through the event system, so the button must be active and reachable, not
    // merely have a handler. A failed ASSERT leaves only this helper, and the calling test goes
    // on.
    void Tap(engine::Button* button)
    {
        ASSERT_TRUE(button->gameObject()->activeInHierarchy());
        // The layout is brought up to date first, or the rectangle could still be that of an
        // earlier frame and the touch would miss.
        engine::Canvas::ForceUpdateCanvases();
        const engine::Rect place = button->rectTransform()->worldRect();
        const engine::Vector2 centre{place.x + place.width / 2.0f, place.y + place.height / 2.0f};
        engine::Input::InjectTouch(0, engine::TouchPhase::Began, centre);
        // Press and release fall in separate frames, so the event system sees both phases.
        Frames(frame);
        engine::Input::InjectTouch(0, engine::TouchPhase::Ended, centre);
        Frames(frame);
    }

    // Starts a round of the test minigame from its start screen; every answer is recorded.
    void Play()
    {
        host->Initialize(Minigame::Highway, [this](MinigameEndResponse r) { answers.push_back(r); });
        Frames(0.3f);
        ASSERT_TRUE(start->isOpen());
        Tap(start->startButton());
        Frames(0.3f);
        // The minigame counts its rounds, so this helper serves only the first round of a test; a
        // later round repeats its steps by hand.
        ASSERT_EQ(minigame->rounds, 1);
        ASSERT_TRUE(display->isOpen());
    }

    // Ends the round and waits for the result screen.
    void Finish(float delay = 0.0f)
    {
        minigame->Finish(delay);
        // The extra 0.4 s leaves the result screen time to open once the delay is over.
        Frames(delay + 0.4f);
        ASSERT_TRUE(result->isOpen());
    }

    static std::string Shown(engine::Text* text) { return text->text(); }

    // Achievement values stop at their maximum, so expectations are capped with it. The
    // achievement must exist, as the result of Get is used unchecked.
    static int MaxValue(const std::string& achievement)
    {
        return Orvalis::AchievementManager::instance()->achievements().Get(achievement)->maxValue;
    }

    // Reads the file afresh on each call, one event per line; a file that does not exist gives an
    // empty list.
    std::vector<std::string> AnalyticsLines() const
    {
        std::vector<std::string> lines;
        std::ifstream in(analyticsFile);
        for (std::string line; std::getline(in, line);) {
            lines.push_back(line);
        }
        return lines;
    }

    DateTime now{2026, 12, 30, 10, 0, 0};
    engine::LocalClock::Source previousClock;
    engine::Subscription poll;
    std::filesystem::path analyticsFile = engine::Paths::DataDirectory() / "minigame-host-test.jsonl";
    // Must stay below analyticsFile: members are initialised in the order they are declared, and
    // the sink is built from that path.
    engine::AnalyticsSink sink{analyticsFile};
    MinigameMenu* display = nullptr;
    MinigameStartMenu* start = nullptr;
    MinigameResultMenu* result = nullptr;
    Orvalis::MessageMenu* message = nullptr;
    AdvertisementController* ads = nullptr;
    MinigameManager* host = nullptr;
    TestMinigame* minigame = nullptr;
    std::vector<MinigameEndResponse> answers;
};

TEST_F(MinigameHostTest, ARoundPaysWhatItHeldAtItsEndAndTheResultScreenShowsIt)
{
    CharacterGameData& pet = game().gameData().character;
    // Starting at 50 of 100 leaves room both ways for the largest change of 33.
    for (CharacterStatGameData* need : {&pet.fun, &pet.energy, &pet.food, &pet.hygiene}) {
        need->max = 100;
        need->value = 50;
    }
    // The values before the round are kept, so the checks below measure only what the round adds.
    const int coins = game().coins();
    const int gifts = game().gifts();
    const unsigned xp = LevelManager::instance()->xp();
    Play();
    EXPECT_EQ(Shown(start->nameText()), "Highway");

    minigame->Score(150);
    minigame->Coins(7);
    // No frame runs between the score and this check, so the display has to follow within the call
    // itself.
    EXPECT_EQ(Shown(display->scoreText()), "150");
    EXPECT_EQ(Shown(display->coinsText()), "7");

    minigame->Finish(2.0f);
    // A minigame still scoring after its end changes nothing of the round.
    minigame->Score(999);
    minigame->Coins(50);
    minigame->Finish(0.0f);
    // 1.8 s is still inside the 2 s delay. Had the second Finish, with no delay, counted, the
    // screen would be open by now.
    Frames(1.8f);
    EXPECT_FALSE(result->isOpen()) << "the result screen waits for the end's delay";
    Frames(0.6f);
    ASSERT_TRUE(result->isOpen());

    const MinigameResultMenu::Parts& shown = result->parts();
    EXPECT_EQ(Shown(shown.scoreText), "150");
    EXPECT_EQ(Shown(shown.coinsText), "7");
    EXPECT_TRUE(shown.giftsHolder->activeSelf());
    EXPECT_FALSE(shown.gemsHolder->activeSelf());
    // Still 150: the late score of 999 reaches neither the result screen nor the display.
    EXPECT_EQ(Shown(display->scoreText()), "150");

    EXPECT_EQ(game().coins(), coins + 7);
    EXPECT_EQ(game().gifts(), gifts + 1);
    EXPECT_EQ(game().gameData().lastMinigameDate, GameDate::ToText(now));
    EXPECT_EQ(LevelManager::instance()->xp(), xp + 15);
    // fun: x = 1 - 150/200 gives +25; energy: the factor is reached, no change; food: x = 0.625 of 50
    // gives 31; hygiene: a factor of 0 counts as reached.
    EXPECT_EQ(game().fun(), 75);
    EXPECT_EQ(game().energy(), 50);
    // 0.625 × 50 is 31.25, rounded to 31 and below the cap of 33. Food falls where fun rises: 50 -
    // 31 = 19.
    EXPECT_EQ(game().food(), 19);
    EXPECT_EQ(game().hygiene(), 50);
    // One line for the round although Finish was called twice. The ASSERT also guards the index
    // below.
    ASSERT_EQ(AnalyticsLines().size(), 1u);
    EXPECT_EQ(AnalyticsLines()[0],
              R"({"event":"minigame","parameters":{"game":"Highway","score":150,"coins":7,"gems":0}})");
    EXPECT_EQ(AchievementValue("achievement_highway_1"), std::min(150, MaxValue("achievement_highway_1")));

    // The stored record must hold the payment too, not only the one in memory.
    std::optional<GameData> stored = Stored();
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(stored->coins, coins + 7);
    EXPECT_EQ(stored->lastMinigameDate, GameDate::ToText(now));

    // A second round on the same day scores enough but finds the gift given.
    Tap(shown.restartButton);
    Frames(0.3f);
    ASSERT_EQ(answers, std::vector<MinigameEndResponse>{MinigameEndResponse::Restart});
    // Restart is only an answer; the next round begins when the caller initialises the host again.
    host->Initialize(Minigame::Highway, [this](MinigameEndResponse r) { answers.push_back(r); });
    Frames(0.3f);
    Tap(start->startButton());
    Frames(0.3f);
    minigame->Score(400);
    Finish();
    // The clock has not moved, so the date kept by the first round blocks a second gift. With no
    // coins or gift won, the holders and the reward button stay hidden.
    EXPECT_EQ(game().gifts(), gifts + 1);
    EXPECT_FALSE(shown.giftsHolder->activeSelf());
    EXPECT_FALSE(shown.coinsHolder->activeSelf());
    EXPECT_FALSE(shown.rewardButton->gameObject()->activeSelf()) << "nothing to double";
}

TEST_F(MinigameHostTest, EachWayOutAnswersOnceAndOnlyAPlayedRoundIsSettled)
{
    struct Case {
        const char* name;
        bool play;
        bool restart;
        MinigameEndResponse expected;
    };
    // Carried across the cases as a running count, since the achievement keeps its value from one
    // round to the next.
    int played = AchievementValue("achievement_minigame_1");
    for (const Case& c : std::vector<Case>{{"closed at the start", false, false, MinigameEndResponse::Exit},
                                           {"exit", true, false, MinigameEndResponse::Exit},
                                           {"restart", true, true, MinigameEndResponse::Restart}}) {
        SCOPED_TRACE(c.name);
        answers.clear();
        const int coins = game().coins();
        host->Initialize(Minigame::Highway, [this](MinigameEndResponse r) { answers.push_back(r); });
        Frames(0.3f);
        if (!c.play) {
            Tap(start->closeButton());
            Frames(0.3f);
            EXPECT_FALSE(host->isOnGame());
            // An End after leaving from the start screen pays nothing.
            minigame->Coins(5);
            minigame->Finish(0.0f);
            Frames(0.3f);
            EXPECT_FALSE(result->isOpen());
            EXPECT_EQ(game().coins(), coins);
            EXPECT_EQ(AchievementValue("achievement_minigame_1"), played);
        } else {
            Tap(start->startButton());
            // The start screen fades out, then the display fades in.
            Frames(0.6f);
            // Each played round counts, up to the achievement's maximum.
            played = std::min(played + 1, MaxValue("achievement_minigame_1"));
            EXPECT_EQ(AchievementValue("achievement_minigame_1"), played);
            minigame->Coins(3);
            // Leaving through the in-round display's question settles the round like any end.
            Tap(display->closeButton());
            Frames(0.3f);
            ASSERT_TRUE(message->isOpen());
            Tap(message->multipleAcceptButton());
            Frames(0.4f);
            ASSERT_TRUE(result->isOpen());
            EXPECT_EQ(game().coins(), coins + 3);
            engine::Button* way = c.restart ? result->parts().restartButton : result->parts().exitButton;
            // The pointer is kept because the handler is invoked directly afterwards, past the
            // event system, where a fading screen could not stop it by ignoring touches.
            Tap(way);
            // A second press during the closing fade answers nothing more.
            way->onClick().Invoke();
            // The result screen fades out, then the display closes under it.
            Frames(0.7f);
            EXPECT_FALSE(display->isOpen());
        }
        // Comparing the whole list catches a second answer as well as a wrong one.
        EXPECT_EQ(answers, std::vector<MinigameEndResponse>{c.expected});
    }
}

// The doubled reward over the advertising service's stand-in, with every load filled or none.
class MinigameRewardTest : public MinigameHostTest {
protected:
    void Adverts(engine::AdLoadOutcome outcome)
    {
        // The mediation is a shared instance, so its configuration is copied, changed and handed
        // back whole; settings not named here stay as they were.
        engine::AdMediation& sdk = engine::AdMediation::Default();
        engine::AdMediationConfig config = sdk.config();
        config.initializationSeconds = 0.0f;
        config.loadSeconds = 0.25f;
        config.advertSeconds = 2.0f;
        config.skipAfterSeconds = 0.5f;
        config.fillRate = 0.0f;
        // Twelve equal outcomes script the loads, so the result does not hang on chance.
        config.scriptedLoads = std::vector<engine::AdLoadOutcome>(12, outcome);
        sdk.Configure(std::move(config));
        bool started = false;
        Orvalis::AdvertisementManager::instance()->Initialize(
            [&](Orvalis::InitializationResponse response) { started = response.success; });
        // One second is ample for a start that takes no time and a load of 0.25 s.
        Frames(1.0f);
        ASSERT_TRUE(started);
    }

    // A round of 120 points and 4 coins (and today's gift) up to its result screen.
    void RoundWithWinnings()
    {
        Play();
        minigame->Score(120);
        minigame->Coins(4);
        Finish();
    }

    // Accepts the offer and watches any advert to its end before closing it.
    void AskForTheVideo()
    {
        Tap(result->parts().rewardButton);
        Frames(0.3f);
        Tap(message->multipleAcceptButton());
        // 160 frames are 10 s, enough for the load, the 2 s advert and what follows. The loop runs
        // to its end even when no advert appears, so a failed load gets the same time to settle.
        for (int i = 0; i < 160; ++i) {
            // Asked for anew each frame, because there is a screen only while an advert is up.
            engine::AdvertScreen* advert = engine::AdMediation::Default().screen();
            // Both conditions count: skipping is set to 0.5 s but the advert lasts 2 s, so closing
            // as soon as it is closable could end it before it has been watched.
            if (advert != nullptr && advert->completed() && advert->closable()) {
                advert->closeButton()->onClick().Invoke();
            }
            Frames(frame);
        }
    }
};

TEST_F(MinigameRewardTest, AWatchedVideoPaysTheRoundOnceMore)
{
    Adverts(engine::AdLoadOutcome::Fill);
    RoundWithWinnings();
    // Taken after the round was settled, so the difference below is the doubling alone: 4 more
    // coins in the record, while the screen goes from 4 to 8.
    const int coins = game().coins();
    const int gifts = game().gifts();
    AskForTheVideo();
    EXPECT_EQ(game().coins(), coins + 4);
    EXPECT_EQ(game().gifts(), gifts + 1);
    EXPECT_EQ(Shown(result->parts().coinsText), "8");
    EXPECT_EQ(Shown(result->parts().giftsText), "2");
    EXPECT_TRUE(message->isOpen()) << "the player is told";
    EXPECT_FALSE(result->parts().rewardButton->interactable()) << "a round is doubled once";
    EXPECT_EQ(Stored()->coins, coins + 4);
}

TEST_F(MinigameRewardTest, AFailedVideoPaysNothingAndLeavesTheOfferOpen)
{
    Adverts(engine::AdLoadOutcome::NoFill);
    RoundWithWinnings();
    const int coins = game().coins();
    AskForTheVideo();
    EXPECT_EQ(game().coins(), coins);
    EXPECT_EQ(Shown(result->parts().coinsText), "4");
    EXPECT_FALSE(message->isOpen());
    // The button still works after a failure, so the player can ask again; only a paid video uses
    // up the offer.
    EXPECT_TRUE(result->parts().rewardButton->interactable());
}

} // namespace
