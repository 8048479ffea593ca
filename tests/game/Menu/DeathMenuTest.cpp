// SPDX-License-Identifier: MIT
// The death screen driven by the pet's death state, on a game record that a real pibo-backend stores.
#include "game/Menu/DeathMenu.h"

#include "engine/Platform/LocalClock.h"
#include "engine/Scene/GameObject.h"
#include "game/Data/GameDate.h"
#include "game/Management/LevelManager.h"
#include "game/Management/TimeManager.h"
#include "game/Menu/PromptMenuTemplates.h"
#include "game/Pet/CharacterDeath.h"
#include "tests/game/Menu/GameMenuFixture.h"

namespace {

// Drains the pet's needs through the game manager, lets the resulting death open the screen, then
// presses its buttons and checks the needs, the wallet and the level. SetUp() builds the screen
// before the pet, because the pet is handed it through DeathMenu::DeathScreen() and opens it when
// health runs out. Each test fills the wallet first and calls Die() afterwards. The question
// before a reset and its Yes and No come from the overlays built on the same canvas.
class DeathMenuTest : public GameMenuFixture {
protected:
    void SetUp() override
    {
        GameMenuFixture::SetUp();
        TimeManager::instance()->store(*keyValues);
        death = PromptMenuTemplates::BuildDeathMenu(canvas);
        BuildOverlays();
        auto* pet = engine::GameObject::Create("Pet")->AddComponent<CharacterDeath>();
        pet->deathScreen(DeathMenu::DeathScreen());
        pet->isSetup = true;
    }

    // Every need drained: the health change kills the pet, which opens the screen.
    void Die()
    {
        // Health goes last, so the other needs are already at zero when the death is noticed and
        // the screen opens.
        game().food(0);
        game().energy(0);
        game().fun(0);
        game().hygiene(0);
        game().health(0);
        Fades();
        ASSERT_TRUE(death->isOpen());
        ASSERT_TRUE(death->canvasGroup()->interactable());
    }

    // Compares with the maxima in the record, so the checks hold whatever level the pet has
    // reached.
    void ExpectNeedsFull()
    {
        EXPECT_EQ(game().health(), game().maxHealth());
        EXPECT_EQ(game().fun(), game().maxFun());
        EXPECT_EQ(game().energy(), game().maxEnergy());
        EXPECT_EQ(game().food(), game().maxFood());
        EXPECT_EQ(game().hygiene(), game().maxHygiene());
    }

    DeathMenu* death = nullptr;
};

TEST_F(DeathMenuTest, ReviveTakesThePriceInGemsFillsTheNeedsClosesAndCountsTimeFromNow)
{
    const int price = death->resurrectionPrice();
    ASSERT_GT(price, 0);
    // Cleared so that a date found after the revival can only have been written since.
    game().gameData().lastSaveDate = "";
    // Exactly the price, the smallest purse that still works: the gems must end at 0 and the 40
    // coins must stay untouched.
    Wallet(40, price);
    Die();
    const engine::DateTime revived{2027, 2, 3, 10, 30, 0};
    // The clock is pinned only for the revival and its fade. The previous source is put back right
    // after, so the wait for the save below runs on it again.
    engine::LocalClock::Source previous = engine::LocalClock::SetSource([revived] { return revived; });
    death->resurrectButton()->onClick().Invoke();
    Fades();
    engine::LocalClock::SetSource(std::move(previous));
    EXPECT_FALSE(death->isOpen());
    EXPECT_EQ(game().gems(), 0);
    EXPECT_EQ(game().coins(), 40);
    ExpectNeedsFull();
    EXPECT_EQ(game().gameData().lastSaveDate, GameDate::ToText(revived))
        << "the time dead is not simulated again";
    // A write can be held back by the cooldown, so the test waits slightly longer than that before
    // it reads the stored copy.
    Step(GameManager::saveCooldown + 0.5f);
    const std::optional<GameData> stored = Stored();
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(stored->gems, 0);
    EXPECT_EQ(stored->character.health.value, game().maxHealth());
}

TEST_F(DeathMenuTest, ReviveWithOneGemTooFewChangesNothingAndSaysNothing)
{
    // One gem under the price, the other side of the boundary from the test above. The purse must
    // come out as it went in, and the needs must stay at 0.
    Wallet(40, death->resurrectionPrice() - 1);
    Die();
    death->resurrectButton()->onClick().Invoke();
    Fades();
    EXPECT_TRUE(death->isOpen());
    EXPECT_EQ(Shown(), "");
    EXPECT_EQ(game().gems(), death->resurrectionPrice() - 1);
    EXPECT_EQ(game().health(), 0);
    EXPECT_EQ(game().food(), 0);
}

TEST_F(DeathMenuTest, ResetAsksThenStartsAgainFromLevelOneKeepingTheWallet)
{
    game().gameData().level = 4;
    game().gameData().xp = 120;
    Wallet(70, 2);
    Die();
    death->resetButton()->onClick().Invoke();
    Fades();
    ASSERT_EQ(Shown(), Text("dialogue_newGame"));
    // Refusing must leave the level and the drained needs alone, and the screen open, so that the
    // same button can ask again below.
    No();
    EXPECT_TRUE(death->isOpen());
    EXPECT_EQ(LevelManager::instance()->level(), 4u);
    EXPECT_EQ(game().health(), 0);

    death->resetButton()->onClick().Invoke();
    Fades();
    Yes();
    EXPECT_FALSE(death->isOpen());
    EXPECT_EQ(LevelManager::instance()->level(), 1u);
    EXPECT_EQ(LevelManager::instance()->xp(), 0u);
    ExpectNeedsFull();
    // Level 4 and 120 xp are gone, but the 70 coins and 2 gems set at the start are still there.
    EXPECT_EQ(game().coins(), 70);
    EXPECT_EQ(game().gems(), 2);
}

} // namespace
