// SPDX-License-Identifier: MIT
// The bed, the seat and the television on the manual clock, with the house's menus, a real game record
// on a real pibo-backend and the shipped achievements: the needs they change over time, the sleeping
// flag, the quit from bed, the channels and the painted screen.
#include "engine/App/Application.h"
#include "engine/Core/Random.h"
#include "engine/Platform/LocalClock.h"
#include "engine/Render/Material.h"
#include "engine/Render/MeshRenderer.h"
#include "engine/Render/Texture.h"
#include "engine/Scene/GameObject.h"
#include "engine/Storage/KeyValueStore.h"
#include "engine/UI/Button.h"
#include "engine/UI/CanvasGroup.h"
#include "engine/UI/Image.h"
#include "game/Ads/AdvertisementController.h"
#include "game/Game/HouseMenus.h"
#include "game/Management/DataManager.h"
#include "game/Management/TimeManager.h"
#include "game/Menu/BedMenu.h"
#include "game/Menu/RestMenuTemplates.h"
#include "game/Menu/SeatMenu.h"
#include "game/Menu/TvMenu.h"
#include "game/Menu/TvMenuState.h"
#include "game/Menu/TvUpdater.h"
#include "game/Tutorial/TutorialManager.h"
#include "tests/game/Management/GameFixture.h"
#include "tests/game/Tutorial/TutorialScene.h"

namespace {

constexpr float frame = 0.1f;

class RestMenusTest : public GameFixture {
protected:
    void SetUp() override
    {
        GameFixture::SetUp();
        StartAchievements();
        auto answer = Answer();
        DataManager::instance()->Initialize([answer](Orvalis::InitializationResponse a) { *answer = a; });
        ASSERT_TRUE(Orvalis::test::PumpUntil([answer] { return answer->has_value(); }));
        ASSERT_TRUE((*answer)->success) << (*answer)->error;
        ASSERT_TRUE(StartGame().success);
        TimeManager::instance()->store(*keyValues);
        // Just after an advert: the bed opens without an interstitial.
        AdvertisementController::instance()->lastAdTime = engine::LocalClock::Now();
        HouseMenus::Build();
        bubble = RestMenuTemplates::BuildTvMenuState(engine::GameObject::Create("Pet")->transform(), nullptr);
        bed = BedMenu::instance();
        tv = TvMenu::instance();
        Step(frame, frame);
    }

    static bool Ready(Orvalis::MenuBase* menu)
    {
        return menu->isOpen() && menu->canvasGroup()->interactable();
    }

    // Steps until the menu has faded in (or out), at most a few seconds.
    static void WaitFor(const std::function<bool()>& done)
    {
        for (int frames = 0; !done() && frames < 100; ++frames) {
            Step(frame, frame);
        }
        ASSERT_TRUE(done());
    }

    static engine::Button* Button(Orvalis::MenuBase* menu, const std::string& name)
    {
        for (engine::Button* button : menu->gameObject()->GetComponentsInChildren<engine::Button>(true)) {
            if (button->gameObject()->name() == name) {
                return button;
            }
        }
        return nullptr;
    }

    // The tint of the picture that marks each channel button.
    std::vector<float> ChannelTints() const
    {
        std::vector<float> tints;
        for (int channel = 0; channel < TvMenu::channelCount; ++channel) {
            engine::Button* button = Button(tv, "Channel" + std::to_string(channel));
            tints.push_back(
                button->transform()->GetChild(0)->gameObject()->GetComponent<engine::Image>()->color().r);
        }
        return tints;
    }

    int Sleeping() const { return keyValues->GetInt(TimeManager::sleepingKey, -1); }

    BedMenu* bed = nullptr;
    TvMenu* tv = nullptr;
    TvMenuState* bubble = nullptr;
};

TEST_F(RestMenusTest, InBedEnergyRisesAtOnceThenEveryCooldownAndTheCountdownWaitsForTheNextVisit)
{
    bed->sleepingTimeCooldown = 2.0f;
    game().energy(10);
    int closed = 0;
    bed->Open([&closed] { ++closed; });
    EXPECT_EQ(Sleeping(), 1) << "in bed from the request on";
    WaitFor([this] { return bed->isOpen(); });
    // The first frame of the open menu gives the first point, then one every two seconds.
    EXPECT_EQ(game().energy(), 10);
    Step(frame, frame);
    EXPECT_EQ(game().energy(), 11);
    Step(4.25f, frame);
    EXPECT_EQ(game().energy(), 13);
    Step(0.5f, frame);

    Button(bed, "CloseButton")->onClick().Invoke();
    Button(bed, "CloseButton")->onClick().Invoke(); // a second tap while it fades changes nothing
    WaitFor([this] { return !bed->isOpen(); });
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(Sleeping(), 0);
    const float left = bed->sleepingTimer();
    ASSERT_GT(left, 0.5f);
    Step(5.0f, frame);
    EXPECT_EQ(game().energy(), 13) << "no sleep outside the bed";
    EXPECT_FLOAT_EQ(bed->sleepingTimer(), left);

    // The next visit goes on from where the countdown stood.
    bed->Open();
    WaitFor([this] { return bed->isOpen(); });
    Step(left - 0.3f, frame);
    EXPECT_EQ(game().energy(), 13);
    Step(0.6f, frame);
    EXPECT_EQ(game().energy(), 14);

    // At the maximum the bar stays full.
    game().energy(game().maxEnergy());
    Step(4.0f, frame);
    EXPECT_EQ(game().energy(), game().maxEnergy());
}

TEST_F(RestMenusTest, EachVisitCountsTheSleepAndTelevisionAchievementsOnce)
{
    for (int visit = 1; visit <= 2; ++visit) {
        bed->Open();
        WaitFor([this] { return Ready(bed); });
        bed->Close();
        WaitFor([this] { return !bed->isOpen(); });
        tv->Open();
        WaitFor([this] { return Ready(tv); });
        tv->Close();
        WaitFor([this] { return !tv->isOpen(); });
        for (const char* group : {"sleep", "tv"}) {
            for (int n = 1; n <= 4; ++n) {
                const std::string name = std::string("achievement_") + group + "_" + std::to_string(n);
                EXPECT_EQ(AchievementValue(name), visit) << name;
            }
        }
    }
}

TEST_F(RestMenusTest, QuittingFromBedKeepsThePetAsleepAndWritesWhatItSleptIn)
{
    bed->sleepingTimeCooldown = 1.0f;
    game().energy(20);
    bed->Open();
    WaitFor([this] { return Ready(bed); });
    ASSERT_TRUE(Button(bed, "ExitButton")->interactable()) << "no tour runs";
    // Long enough for the save of the new game's start to be out of its cooldown, and for a few points.
    Step(3.55f, frame);
    const int slept = game().energy();
    EXPECT_EQ(slept, 24);

    Button(bed, "ExitButton")->onClick().Invoke();
    EXPECT_TRUE(engine::Application::isQuitting());
    engine::Application::StepFrame(frame);
    EXPECT_EQ(Sleeping(), 1) << "the time away counts as sleep at the next start";
    StartRun(); // the game has quit: read what the backend holds from a new run
    std::optional<GameData> stored = Stored();
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->character.energy.value, slept);
}

TEST_F(RestMenusTest, DuringTheTourTheBedCannotQuitTheGame)
{
    (void)engine::KeyValueStore::Default().DeleteKey(TutorialManager::key);
    TutorialManager* tour = TutorialManager::instance();
    tour->tutorialAssets({tutorial::testing::MakeStep("tour")});
    tour->Setup();
    tour->LoadTutorial("tour");
    ASSERT_TRUE(tour->isTutorial());
    for (bool touring : {true, false}) {
        SCOPED_TRACE(touring ? "during the tour" : "after it");
        if (!touring) {
            tour->CompleteTutorial();
        }
        bed->Open();
        WaitFor([this] { return Ready(bed); });
        EXPECT_EQ(Button(bed, "ExitButton")->interactable(), !touring);
        bed->Close();
        WaitFor([this] { return !bed->isOpen(); });
    }
    EXPECT_FALSE(engine::Application::isQuitting());
}

TEST_F(RestMenusTest, TheSeatClosesOnceWithItsButton)
{
    SeatMenu* seat = SeatMenu::instance();
    int closed = 0;
    seat->Open([&closed] { ++closed; });
    WaitFor([seat] { return Ready(seat); });
    Button(seat, "CloseButton")->onClick().Invoke();
    Button(seat, "CloseButton")->onClick().Invoke();
    WaitFor([seat] { return !seat->isOpen(); });
    EXPECT_EQ(closed, 1);
}

// A television set with its own screen material and sixteen distinguishable pictures.
class TelevisionTest : public RestMenusTest {
protected:
    void SetUp() override
    {
        RestMenusTest::SetUp();
        screen = std::make_shared<engine::Material>(TvUpdater::screenMaterial);
        engine::GameObject* set = engine::GameObject::Create("Television");
        auto* renderer = set->AddComponent<engine::MeshRenderer>();
        renderer->sharedMaterials({std::make_shared<engine::Material>("room_furniture_tvFrame"), screen});
        for (int i = 0; i < 16; ++i) {
            pictures.push_back(engine::Texture::Create("frame" + std::to_string(i), engine::Bitmap(2, 2)));
        }
        auto* updater = set->AddComponent<TvUpdater>();
        updater->meshRenderer(renderer);
        updater->textures(pictures);
        Step(frame, frame);
    }

    // The channel whose pictures the screen shows, -1 for none of them.
    int ShownChannel() const
    {
        for (std::size_t i = 0; i < pictures.size(); ++i) {
            if (screen->mainTexture() == pictures[i]) {
                return static_cast<int>(i) / TvUpdater::framesPerChannel;
            }
        }
        return -1;
    }

    std::shared_ptr<engine::Material> screen;
    std::vector<std::shared_ptr<engine::Texture>> pictures;
};

TEST_F(TelevisionTest, OpeningMarksChannelZeroAndLightsTheScreenClosingDarkensItAfterTheCallback)
{
    EXPECT_EQ(screen->color(), (engine::Color{0.0f, 0.0f, 0.0f, 1.0f})) << "dark before anyone watches";
    for (int channel : {2, 3, 1}) {
        // Whatever the draw, every channel's pictures come from its own four.
        engine::Random::Seed(static_cast<std::uint32_t>(channel));
        TvMenu::OnTvUpdated.Raise(channel);
        EXPECT_EQ(ShownChannel(), channel);
    }
    bool calledBack = false;
    tv->Open([&] {
        calledBack = true;
        EXPECT_EQ(screen->color(), (engine::Color{1.0f, 1.0f, 1.0f, 1.0f})) << "still lit at the callback";
    });
    WaitFor([this] { return Ready(tv); });
    EXPECT_EQ(ChannelTints(), (std::vector<float>{0.5f, 1.0f, 1.0f, 1.0f}));
    EXPECT_EQ(screen->color(), (engine::Color{1.0f, 1.0f, 1.0f, 1.0f}));
    EXPECT_EQ(ShownChannel(), 0);
    tv->ChangeChannel(2);
    EXPECT_EQ(ChannelTints(), (std::vector<float>{1.0f, 1.0f, 0.5f, 1.0f}));
    EXPECT_EQ(ShownChannel(), 2);
    tv->ChangeChannel(7); // no such button: nothing changes
    EXPECT_EQ(tv->currentChannel(), 2);

    Button(tv, "CloseButton")->onClick().Invoke();
    WaitFor([this] { return !tv->isOpen(); });
    EXPECT_TRUE(calledBack);
    tv->ChangeChannel(1);
    EXPECT_EQ(tv->currentChannel(), 2);
    EXPECT_EQ(screen->color(), (engine::Color{0.0f, 0.0f, 0.0f, 1.0f}));
    EXPECT_EQ(ShownChannel(), 0) << "a channel-0 picture on the dark screen";
    // A channel the set has no pictures for only sets the colour.
    screen->mainTexture(pictures[5]);
    TvMenu::OnTvUpdated.Raise(9);
    EXPECT_EQ(screen->mainTexture(), pictures[5]);
}

TEST_F(TelevisionTest, TheFavouriteChannelRaisesFunAndTheOthersStopTheClock)
{
    tv->funAdditionCooldown = 1.0f;
    game().fun(30);
    tv->Open();
    WaitFor([this] { return tv->isOpen(); });
    Step(frame, frame);
    // The first open frame drew the favourite and how long the pet watches it, and nothing else.
    ASSERT_GE(tv->watchingTimer(), 1.0f);
    ASSERT_LE(tv->watchingTimer(), 4.0f);
    const int favourite = tv->currentFavoriteChannel();
    const float watching = tv->watchingTimer();
    EXPECT_EQ(game().fun(), 30);

    // Another channel: a frown, and the pet's clock stands still.
    tv->ChangeChannel((favourite + 1) % TvMenu::channelCount);
    Step(2.0f, frame);
    EXPECT_EQ(bubble->gameObject()->GetComponentsInChildren<engine::Image>()[1]->sprite(),
              bubble->dislikeIcon);
    EXPECT_FLOAT_EQ(tv->watchingTimer(), watching);
    EXPECT_EQ(game().fun(), 30);

    // The favourite: a point in the very next frame (its countdown has run out), then the heart.
    tv->ChangeChannel(favourite);
    Step(frame, frame);
    EXPECT_EQ(game().fun(), 31);
    Step(frame, frame);
    EXPECT_EQ(bubble->gameObject()->GetComponentsInChildren<engine::Image>()[1]->sprite(), bubble->likeIcon);
    EXPECT_LT(tv->watchingTimer(), watching);
}

} // namespace
