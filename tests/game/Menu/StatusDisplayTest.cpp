// SPDX-License-Identifier: MIT
// The status display, its wallet, need bars and level, and the busy overlay, following a real game
// record on a real pibo-backend.
#include "game/Menu/GameMenu.h"

#include "engine/Data/AssetCatalogue.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/RectTransform.h"
#include "framework/Management/Avatar/AvatarManager.h"
#include "framework/Menu/MenuWidgets.h"
#include "game/Management/LevelManager.h"
#include "game/Menu/LevelInfoScreen.h"
#include "game/Menu/LoadingMenu.h"
#include "game/Menu/ResourcesScreen.h"
#include "game/Menu/StateScreen.h"
#include "game/Menu/StatusDisplayTemplates.h"
#include "game/Tutorial/TutorialManager.h"
#include "game/Tutorial/TutorialObject.h"
#include "tests/game/Management/GameFixture.h"

#include <cmath>

namespace {

// Checks that the status display, its wallet, need bars, level, avatar and busy overlay show what
// the managers hold. The fixture starts the avatars, waits for their answer and then builds the
// menu without a game record, so a test that needs a record calls StartRecord itself. Changes go
// in through the game, level and user managers or through button presses, and the widgets are read
// after the clock has been stepped. Frames advances in steps of 0.05 s, so the waits are picked
// either to outlast a fade or to land inside it.
constexpr float frame = 1.0f / 20.0f;

class StatusDisplayTest : public GameFixture {
protected:
    void SetUp() override
    {
        GameFixture::SetUp();
        StartAchievements();
        std::optional<Orvalis::InitializationResponse> avatars;
        Orvalis::AvatarManager::instance()->Initialize(
            [&](Orvalis::InitializationResponse r) { avatars = r; });
        // The condition does work as well as testing: on each pass it polls the asset catalogue
        // before it looks for the avatars' answer.
        ASSERT_TRUE(Orvalis::test::PumpUntil([&] {
            engine::AssetCatalogue::Default().Poll();
            return avatars.has_value();
        }));
        ASSERT_TRUE(avatars->success);
        canvas = Orvalis::MenuWidgets::CreateCanvas("MenuCanvas")->transform();
        menu = StatusDisplayTemplates::BuildGameMenu(canvas);
    }

    // The game starts without a record in SetUp, because some checks are about the time before one
    // exists.
    void StartRecord() { ASSERT_TRUE(StartGame().success); }

    static void Frames(float seconds) { Step(seconds, frame); }

    // Opens the status display and waits for its fade.
    void OpenMenu()
    {
        // The flag is set by the callback of Open, so the helper proves that the fade ended within
        // 0.3 s and not merely that time passed.
        bool opened = false;
        menu->Open([&opened] { opened = true; });
        Frames(0.3f);
        ASSERT_TRUE(opened);
    }

    static float Fill(const StateScreen* bar) { return bar->fillImage()->fillAmount(); }

    engine::Transform* canvas = nullptr;
    GameMenu* menu = nullptr;
};

// The overall bar is the sum of the values over the sum of the maxima: (50 + 100 + 0 + 80 + 20) /
// (100 + 100 + 80 + 80 + 100) = 250 / 460, about 0.543. The mean of the five fills would be 0.54,
// which the tolerance of 1e-4 tells apart; the unequal maxima are there for that.
TEST_F(StatusDisplayTest, EachNeedBarAndTheOverallBarFollowTheNeeds)
{
    StartRecord();
    CharacterGameData& pet = game().gameData().character;
    // The maxima are written straight into the record, while the values go through the game's
    // setters. The maxima must come first, since the bars are worked out from both.
    pet.health.max = 100;
    pet.fun.max = 100;
    pet.energy.max = 80;
    pet.food.max = 80;
    pet.hygiene.max = 100;
    game().health(50);
    game().fun(100);
    game().energy(0);
    game().food(80);
    game().hygiene(20);
    // Long enough for the bars to finish moving; a shorter wait would read a fill on its way.
    Frames(0.6f);

    const std::array<StateScreen*, 5> needs = menu->needStates();
    EXPECT_NEAR(Fill(menu->globalState()), 250.0f / 460.0f, 1e-4f);
    // The order is that of needStates: health, fun, energy, food, hygiene. Food at 80 of 80 is
    // full although its value is below 100.
    const std::array<float, 5> expected{0.5f, 1.0f, 0.0f, 1.0f, 0.2f};
    for (std::size_t i = 0; i < needs.size(); ++i) {
        EXPECT_NEAR(Fill(needs[i]), expected[i], 1e-4f) << i;
        const engine::Color colour = needs[i]->fillImage()->color();
        // The colour belongs to the fill reached, so it is looked up in the bar's own gradient and
        // not written down here.
        const engine::Color wanted = needs[i]->fillGradient().Evaluate(expected[i]);
        EXPECT_NEAR(colour.r, wanted.r, 1e-3f) << i;
        EXPECT_NEAR(colour.g, wanted.g, 1e-3f) << i;
    }

    // A change while the bar still moves starts again from where it stands.
    StateScreen* hygiene = needs[4];
    game().hygiene(100);
    // Two frames are 0.1 s, which leaves the bar between its old fill of 0.2 and its new target of
    // 1.
    Frames(2 * frame);
    const float midway = Fill(hygiene);
    EXPECT_GT(midway, 0.2f);
    EXPECT_LT(midway, 1.0f);
    game().hygiene(0);
    Frames(frame);
    // One frame after the target turned to 0 the bar is already below the midway point, so the
    // first move no longer pulls it up.
    EXPECT_LT(Fill(hygiene), midway);
    Frames(0.6f);
    EXPECT_FLOAT_EQ(Fill(hygiene), 0.0f);

    // A need without a maximum shows an empty bar, not a division by zero.
    pet.food.max = 0;
    // Setting the value is what makes the bars redraw; the new maximum alone is a plain write to
    // the record.
    game().food(0);
    Frames(0.6f);
    EXPECT_FLOAT_EQ(Fill(needs[3]), 0.0f);
    EXPECT_FALSE(std::isnan(Fill(menu->globalState())));
}

// Follows two extra wallets, one with a gifts badge and one without, from before the record exists
// to live changes of its counts.
TEST_F(StatusDisplayTest, WalletsShowTheirCountsAndOnlyAGiftsBadgeFollowsGifts)
{
    // Taken after SetUp, so the listeners of the menu's own wallet are already in the number and
    // only the two new wallets can change it.
    const std::size_t giftListeners = GameManager::OnUpdatedGifts.listenerCount();
    ResourcesScreen* withGifts = StatusDisplayTemplates::BuildResourcesScreen(canvas, {0.5f, 0.5f}, true);
    ResourcesScreen* plain = StatusDisplayTemplates::BuildResourcesScreen(canvas, {0.5f, 0.2f}, false);
    EXPECT_EQ(GameManager::OnUpdatedGifts.listenerCount(), giftListeners + 1) << "only a gifts badge listens";
    // The house's own wallet leads to the gift box.
    EXPECT_NE(menu->resourcesScreen()->giftsButton(), nullptr);
    // Before the record exists: nothing is drawn or bound, and the status display opens without one.
    withGifts->UpdateResources();
    EXPECT_EQ(withGifts->coinsText()->text(), "");
    EXPECT_EQ(withGifts->coinsButton()->onClick().codeListenerCount(), 0);
    OpenMenu();
    EXPECT_FLOAT_EQ(menu->xpImage()->fillAmount(), 0.0f) << "no experience before the record";
    menu->Close();
    Frames(0.3f);

    StartRecord();
    game().gifts(2);
    // The wallets were drawn without a record, so they are updated by hand once it exists; this
    // also binds their buttons.
    withGifts->UpdateResources();
    plain->UpdateResources();
    EXPECT_EQ(withGifts->coinsText()->text(), std::to_string(game().coins()));
    EXPECT_EQ(withGifts->gemsText()->text(), std::to_string(game().gems()));
    EXPECT_EQ(withGifts->giftsText()->text(), "2");
    EXPECT_EQ(withGifts->giftsButton()->onClick().codeListenerCount(), 1);
    EXPECT_EQ(plain->giftsText(), nullptr);
    // Binding again replaces the buttons' actions rather than adding to them.
    plain->UpdateResources();
    EXPECT_EQ(plain->coinsButton()->onClick().codeListenerCount(), 1);

    // No UpdateResources follows these setters: from here the wallets must follow the game's own
    // events.
    game().coins(1234);
    game().gems(56);
    game().gifts(7);
    for (ResourcesScreen* wallet : {withGifts, plain}) {
        EXPECT_EQ(wallet->coinsText()->text(), "1234");
        EXPECT_EQ(wallet->gemsText()->text(), "56");
    }
    EXPECT_EQ(withGifts->giftsText()->text(), "7");
}

// The listeners are added by the Open that takes effect and removed by Close at once, not at the
// end of the fade. An Open during either fade, or while the display is open, is dropped together
// with its callback.
TEST_F(StatusDisplayTest, OpeningTwiceNeverDoublesTheListenersAndClosingRemovesThem)
{
    StartRecord();
    const std::size_t users = Orvalis::UserManager::onUserUpdated.listenerCount();
    const std::size_t levels = LevelManager::OnUpdatedLevel.listenerCount();
    // Each callback adds a different power of ten, so the sum tells which of them ran: 1 means the
    // first one only, 11 would mean the second as well.
    int calls = 0;
    menu->Open([&calls] { ++calls; });
    menu->Open([&calls] { calls += 10; }); // while fading in
    Frames(0.3f);
    menu->Open([&calls] { calls += 100; }); // while open
    Frames(0.3f);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(Orvalis::UserManager::onUserUpdated.listenerCount(), users + 1);
    EXPECT_EQ(LevelManager::OnUpdatedLevel.listenerCount(), levels + 1);

    menu->Close();
    // This Open comes before the fade out has ended. The counts below must stay at their starting
    // values, and the display must still end up closed.
    menu->Open([&calls] { calls += 1000; }); // while fading out
    EXPECT_EQ(Orvalis::UserManager::onUserUpdated.listenerCount(), users);
    EXPECT_EQ(LevelManager::OnUpdatedLevel.listenerCount(), levels);
    Frames(0.3f);
    EXPECT_FALSE(menu->isOpen());
    OpenMenu();
    // Still 1 after a proper reopening, so the dropped callbacks were not kept for later.
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(Orvalis::UserManager::onUserUpdated.listenerCount(), users + 1);
}

TEST_F(StatusDisplayTest, ALevelUpFillsTheBarAndPopsTheNumberWhileTheSameLevelDoesNot)
{
    StartRecord();
    engine::Transform* number = menu->levelText()->transform();
    menu->Open();
    // Six frames cover the 0.3 s of the fade, and the scale is read after each one so that a short
    // pop cannot slip between two checks.
    for (int i = 0; i < 6; ++i) {
        Frames(frame);
        EXPECT_FLOAT_EQ(number->localScale().x, 1.0f) << "level 1 is shown already";
    }

    LevelManager::instance()->ModifyXp(350); // level 2 with 150 of 300
    // At 0.1 s the number has begun to grow but still reads 1; by 0.25 s it has changed to 2 while
    // still enlarged, and by 0.45 s it is back at its normal size.
    Frames(0.1f);
    EXPECT_GT(number->localScale().x, 1.0f);
    EXPECT_LT(number->localScale().x, 1.5f);
    EXPECT_EQ(menu->levelText()->text(), "1");
    Frames(0.15f);
    // Of the 350 points, 150 are left over in level 2, which needs 300: 150 / 300 = 0.5.
    EXPECT_FLOAT_EQ(menu->xpImage()->fillAmount(), 0.5f);
    EXPECT_EQ(menu->levelText()->text(), "2");
    EXPECT_GT(number->localScale().x, 1.0f);
    Frames(0.2f);
    EXPECT_FLOAT_EQ(number->localScale().x, 1.0f);

    auto* widget = StatusDisplayTemplates::BuildLevelInfoScreen(canvas);
    EXPECT_EQ(widget->xpText()->text(), "") << "enabling draws nothing";
    // Adding nothing leaves the level as it is but still announces it, and that is what draws the
    // new widget.
    LevelManager::instance()->ModifyXp(0);
    EXPECT_EQ(widget->levelText()->text(), "2");
    EXPECT_FLOAT_EQ(widget->xpBar()->value(), 0.5f);
    EXPECT_EQ(widget->xpText()->text(), "150/300");
}

// Showing and hiding are not mirror images for input: interactable changes at the press in both
// directions, while the tests read blocksRaycasts and the scale once the fade has ended.
TEST_F(StatusDisplayTest, TheOverallBarTogglesThePanelAndIgnoresAPressWhileItFades)
{
    StartRecord();
    OpenMenu();
    engine::CanvasGroup* panel = menu->statesCanvas();
    engine::Button* toggle = menu->globalState()->actionButton();
    ASSERT_FLOAT_EQ(panel->alpha(), 0.0f) << "folded away at first";
    ASSERT_FALSE(panel->blocksRaycasts());

    toggle->onClick().Invoke();
    EXPECT_TRUE(panel->interactable()) << "a panel being shown reacts at once";
    Frames(0.1f);
    // If this press counted, the panel would be on its way back to hidden, and the checks 0.3 s
    // later would fail.
    toggle->onClick().Invoke(); // still fading: ignored
    Frames(0.3f);
    EXPECT_FLOAT_EQ(panel->alpha(), 1.0f);
    EXPECT_FLOAT_EQ(panel->transform()->localScale().x, 1.0f);
    EXPECT_TRUE(panel->blocksRaycasts());

    toggle->onClick().Invoke();
    EXPECT_FALSE(panel->interactable()) << "a panel being hidden stops reacting at once";
    Frames(0.35f);
    EXPECT_FLOAT_EQ(panel->alpha(), 0.0f);
    EXPECT_FLOAT_EQ(panel->transform()->localScale().x, 0.0f);
    EXPECT_FALSE(panel->blocksRaycasts());
}

TEST_F(StatusDisplayTest, TheAvatarFollowsTheUsersChoiceOnTheBackendWhileOpen)
{
    StartRecord();
    OpenMenu();
    EXPECT_EQ(menu->avatarImage()->sprite(), "Icons/Avatar/avatar_1")
        << "a new account shows the first free avatar";

    struct Case {
        const char* chosen;
        const char* shown;
    };
    // A locked avatar that the account holds is still shown; one the catalogue lacks falls back.
    for (const Case& c :
         {Case{"avatar_3", "Icons/Avatar/avatar_3"}, Case{"avatar_6", "Icons/Avatar/avatar_6"},
          Case{"avatar_gone", "Icons/Avatar/avatar_1"}}) {
        // Empty means no answer yet and false means a refused change, so waiting and checking stay
        // two separate steps.
        std::optional<bool> done;
        Orvalis::UserManager::instance()->UpdateAvatar(
            c.chosen, [&done](Orvalis::Request::Response r) { done = r.success; });
        ASSERT_TRUE(Orvalis::test::PumpUntil([&done] { return done.has_value(); }));
        ASSERT_TRUE(*done);
        EXPECT_EQ(menu->avatarImage()->sprite(), c.shown) << c.chosen;
    }

    menu->Close();
    Frames(0.3f);
    std::optional<bool> done;
    Orvalis::UserManager::instance()->UpdateAvatar(
        "avatar_2", [&done](Orvalis::Request::Response r) { done = r.success; });
    ASSERT_TRUE(Orvalis::test::PumpUntil([&done] { return done.has_value(); }));
    // The last case left the fallback avatar_1 on show. The account now holds avatar_2, so an
    // unchanged picture proves that the closed display missed the change.
    EXPECT_EQ(menu->avatarImage()->sprite(), "Icons/Avatar/avatar_1") << "a closed display does not listen";
    OpenMenu();
    EXPECT_EQ(menu->avatarImage()->sprite(), "Icons/Avatar/avatar_2") << "opening shows the current one";
}

TEST_F(StatusDisplayTest, PressesReachTheTourAsTheMarkedTargetsOfTheirStepsAndUnmarkedOnesNowhere)
{
    StartRecord();
    // The shipped tour, whose steps name the user button, the overall bar and the food bar.
    TutorialManager::instance()->tutorialAssets(TutorialAsset::LoadShipped());
    // The hygiene bar has lost its marker: pressing it must report nothing and break nothing.
    StateScreen* hygiene = menu->needStates()[4];
    engine::Object::Destroy(hygiene->gameObject()->GetComponent<TutorialObject>());
    Frames(frame);
    OpenMenu();

    // Declared before spy and therefore destroyed after it, because the callback writes into this
    // list.
    std::vector<std::pair<std::string, int>> reports;
    engine::Subscription spy = TutorialObject::OnInteract.Add(
        [&reports](TutorialObject* target, int id) { reports.emplace_back(target->tutorial(), id); });
    menu->userButton()->onClick().Invoke();
    menu->globalState()->actionButton()->onClick().Invoke();
    menu->needStates()[3]->actionButton()->onClick().Invoke(); // food
    menu->needStates()[0]->actionButton()->onClick().Invoke(); // health: marked, in no step
    hygiene->actionButton()->onClick().Invoke();
    const TutorialManager& tour = *TutorialManager::instance();
    // Five presses give four reports. The health bar still has its marker and reports an empty
    // step name, while the hygiene bar without one reports nothing.
    EXPECT_EQ(reports, (std::vector<std::pair<std::string, int>>{{tour.TargetStep("GameMenu.userButton"), 0},
                                                                 {tour.TargetStep("GameMenu.globalState"), 0},
                                                                 {tour.TargetStep("GameMenu.foodState"), 0},
                                                                 {"", 0}}));
    // Guards the comparison above, which would also hold if the names looked up were all empty.
    EXPECT_FALSE(reports[0].first.empty());
    EXPECT_NE(reports[1].first, reports[2].first);
}

TEST_F(StatusDisplayTest, TheSpinnerTurnsClockwiseUntilTheOverlayHasClosed)
{
    LoadingMenu* overlay = StatusDisplayTemplates::BuildLoadingMenu(canvas);
    engine::RectTransform* spinner = overlay->loadingIcon();
    const auto angle = [spinner] { return spinner->localEulerAngles().z; };
    Frames(0.2f);
    EXPECT_FLOAT_EQ(angle(), 0.0f) << "closed: still";

    overlay->Open();
    Frames(0.25f); // a quarter turn clockwise: -90 degrees
    // The remainder brings the difference into -180 to 180 degrees, so an angle given as 270
    // counts the same as -90.
    EXPECT_NEAR(std::remainder(angle() + 90.0f, 360.0f), 0.0f, 0.5f);
    overlay->Close();
    Frames(frame * 2);
    // Two more frames are 0.1 s, and a full turn per second makes that 36 degrees: 90 + 36 = 126.
    EXPECT_NEAR(std::remainder(angle() + 126.0f, 360.0f), 0.0f, 0.5f) << "it turns on while fading out";
    Frames(0.4f);
    // After 0.5 s in all the fade is over; the angle is kept and compared again 0.2 s later to
    // show that the spinner has stopped.
    const float stopped = angle();
    Frames(0.2f);
    EXPECT_FLOAT_EQ(angle(), stopped);
    EXPECT_FALSE(overlay->isOpen());
}

} // namespace
