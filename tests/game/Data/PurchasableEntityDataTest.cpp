// SPDX-License-Identifier: MIT
#include "game/Data/PurchasableEntityData.h"

#include "framework/Base/EntityAssetReader.h"
#include "framework/Management/Achievement/AchievementManager.h"
#include "game/Data/ConsumableAsset.h"
#include "game/Data/ConsumableData.h"
#include "game/Data/SkinAsset.h"
#include "game/Data/SkinData.h"
#include "game/Management/GameManager.h"
#include "tests/game/Management/GameFixture.h"

#include <algorithm>
#include <string>

namespace {

// A locked item names a shipped achievement that a new player has not completed.
constexpr const char* lockingAchievement = "achievement_cloth_1";

// Builds the item through the asset reader from a document in memory, so no asset file is needed.
// Each skin made here is called skin_test, and purchase records are found by name, so a test that
// makes two of them must clear the records in between.
SkinData Skin(int level, int coins, int gems, std::string achievement = "")
{
    engine::Json document{{"icon", "Icons/test"}, {"achievement", achievement},
                          {"level", level},       {"coins", coins},
                          {"gems", gems},         {"texture", ""}};
    return SkinData(
        Orvalis::EntityAssetReader::Read<SkinAsset>({"skin_test", "skin_test.json", document}, "Test"));
}

// Fun is fixed at 5 and the other needs are left out of the document, so one use is expected to
// move food by foodChange and fun by 5.
ConsumableData Food(int coins, int gems, int foodChange, int level = 0, std::string achievement = "")
{
    engine::Json document{{"icon", "Icons/test"}, {"achievement", achievement},
                          {"level", level},       {"coins", coins},
                          {"gems", gems},         {"type", "Food"},
                          {"food", foodChange},   {"fun", 5}};
    return ConsumableData(Orvalis::EntityAssetReader::Read<ConsumableAsset>(
        {"consumable_test", "consumable_test.json", document}, "Test"));
}

class PurchasableEntityDataTest : public GameFixture {
protected:
    // The game starts after the achievements. The assertion is fatal, so when the game does not
    // start the test body is not run at all.
    void SetUp() override
    {
        GameFixture::SetUp();
        StartAchievements();
        ASSERT_TRUE(StartGame().success);
    }

    // Writes the saved fields directly instead of earning or spending, so a case can start from
    // any balance and level.
    void Wallet(int coins, int gems, unsigned level)
    {
        game().gameData().coins = coins;
        game().gameData().gems = gems;
        game().gameData().level = level;
    }

    // Set answers through a callback, so the test pumps until it has come. A wait that runs out
    // returns false before the empty optional is read.
    static bool SetAndWait(const std::string& name, int value)
    {
        std::optional<bool> written;
        Orvalis::AchievementManager::instance()->Set(name, value, [&written](bool ok) { written = ok; });
        return Orvalis::test::PumpUntil([&written] { return written.has_value(); }) && *written;
    }

    // Counts the records instead of looking for one, so that an item recorded twice shows up as 2.
    int Recorded(const std::string& name)
    {
        const auto& purchases = game().gameData().purchases;
        return static_cast<int>(std::count_if(purchases.begin(), purchases.end(),
                                              [&name](const PurchaseGameData& p) { return p.name == name; }));
    }
};

TEST_F(PurchasableEntityDataTest, PurchaseByPricesLevelLockAndOwnership)
{
    struct Case {
        const char* what;
        SkinData item;
        int coins;
        int gems;
        unsigned level;
        bool owned;
        bool bought;
        int coinsAfter;
        int gemsAfter;
        bool usableAfter;
    };
    // Worked case, "both prices met": 500 coins less 100 leave 400, and 2 gems less 2 leave 0.
    // With one gem the same item is refused and both balances stay, so both prices must be tested
    // before either is taken.
    const Case cases[] = {
        {"exactly enough coins", Skin(0, 100, 0), 100, 0, 1, false, true, 0, 0, true},
        {"one coin short", Skin(0, 100, 0), 99, 0, 1, false, false, 99, 0, false},
        {"both prices met", Skin(0, 100, 2), 500, 2, 1, false, true, 400, 0, true},
        {"gems short: the coins are not taken either", Skin(0, 100, 2), 500, 1, 1, false, false, 500, 1,
         false},
        {"gems only", Skin(0, 0, 3), 0, 3, 1, false, true, 0, 0, true},
        {"below the item's level", Skin(3, 50, 0), 500, 0, 2, false, false, 500, 0, false},
        {"at the item's level", Skin(3, 50, 0), 500, 0, 3, false, true, 450, 0, true},
        {"free: usable already", Skin(0, 0, 0), 500, 5, 1, false, false, 500, 5, true},
        {"already owned", Skin(0, 100, 0), 500, 0, 1, true, false, 500, 0, true},
        {"locked by its achievement", Skin(0, 100, 0, lockingAchievement), 500, 0, 1, false, false, 500, 0,
         false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        Wallet(test.coins, test.gems, test.level);
        // The cases share one item name: without this, the skin bought in the first case would
        // still be owned in the second.
        game().gameData().purchases.clear();
        if (test.owned) {
            test.item.Add();
        }
        int coinEvents = 0;
        engine::Subscription coinsChanged =
            GameManager::OnUpdatedCoins.Add([&coinEvents](int) { ++coinEvents; });
        std::optional<bool> answer;
        test.item.Purchase([&answer](bool bought) { answer = bought; });
        // Nothing is pumped between the call and this line, so the answer must arrive before
        // Purchase returns.
        ASSERT_TRUE(answer);
        EXPECT_EQ(*answer, test.bought);
        EXPECT_EQ(game().coins(), test.coinsAfter);
        EXPECT_EQ(game().gems(), test.gemsAfter);
        EXPECT_EQ(coinEvents, test.bought ? 1 : 0);
        // Prior ownership and a purchase leave one record each. For the owned item the sum is 1 +
        // 0, so a second record made by the refused purchase would fail here.
        EXPECT_EQ(Recorded("skin_test"), (test.owned ? 1 : 0) + (test.bought ? 1 : 0));
        EXPECT_EQ(test.item.IsPurchased(), test.usableAfter);
    }
    // An absent callback is allowed.
    Wallet(100, 0, 1);
    game().gameData().purchases.clear();
    Skin(0, 100, 0).Purchase({});
    EXPECT_EQ(game().coins(), 0);
}

TEST_F(PurchasableEntityDataTest, ALockedItemIsNeitherUsableNorSoldUntilItsAchievementCompletes)
{
    const SkinData locked = Skin(0, 0, 4, lockingAchievement);
    ASSERT_NE(locked.achievement, nullptr);
    Wallet(0, 10, 1);
    // Granted while locked: recorded, still not usable.
    locked.Add();
    EXPECT_FALSE(locked.IsPurchased());
    // Add does not look for an earlier record: a second grant makes a second entry.
    locked.Add();
    EXPECT_EQ(Recorded("skin_test"), 2);

    const SkinData lockedForSale = Skin(0, 0, 4, lockingAchievement);
    // Emptied so that the refusal below can come only from the lock, not from the item being
    // owned.
    game().gameData().purchases.clear();
    // Starts as true, so a callback that never ran would fail the check too.
    bool bought = true;
    lockedForSale.Purchase([&bought](bool answer) { bought = answer; });
    EXPECT_FALSE(bought);
    EXPECT_EQ(game().gems(), 10);

    const int maximum = locked.achievement->maxValue;
    ASSERT_TRUE(SetAndWait(lockingAchievement, maximum));
    // Completing the achievement lifts the lock but grants nothing: the item costs 4 gems and its
    // records were cleared. The purchase that follows takes 10 gems down to 6.
    EXPECT_FALSE(lockedForSale.IsPurchased());
    lockedForSale.Purchase([&bought](bool answer) { bought = answer; });
    EXPECT_TRUE(bought);
    EXPECT_EQ(game().gems(), 6);
    EXPECT_TRUE(lockedForSale.IsPurchased());
}

TEST_F(PurchasableEntityDataTest, ConsumableStockBoughtAndUsedToZero)
{
    const ConsumableData food = Food(10, 0, 30);
    // Reading the amount has a side effect: it creates the stock entry at 0, as the next check
    // shows. Later calls must find that entry and not add another.
    EXPECT_EQ(food.Amount(), 0);
    ASSERT_EQ(game().gameData().consumables.size(), 1u) << "the entry is made on first touch";
    EXPECT_EQ(game().gameData().consumables[0].name, "consumable_test");

    Wallet(15, 0, 1);
    EXPECT_TRUE(food.Buy());
    EXPECT_EQ(game().coins(), 5);
    EXPECT_FALSE(food.Buy()) << "five coins are short of ten";
    EXPECT_EQ(game().coins(), 5);
    // Add costs nothing: one bought and one given make 2, still in the single entry.
    food.Add(1);
    EXPECT_EQ(food.Amount(), 2);
    EXPECT_EQ(game().gameData().consumables.size(), 1u);

    CharacterStatGameData& need = game().gameData().character.food;
    need.max = 100;
    // 90 + 30 would be 120, so this start value makes the first use run into the maximum of 100.
    need.value = 90;
    game().gameData().character.fun.value = 0;
    int stateEvents = 0;
    engine::Subscription states = GameManager::OnUpdatedStates.Add([&stateEvents] { ++stateEvents; });
    EXPECT_TRUE(food.Use());
    EXPECT_EQ(game().food(), 100) << "held to the maximum";
    EXPECT_EQ(game().fun(), 5);
    // One use raises five events although this food changes only two needs. The second use brings
    // the total to 10, and the refused third adds none.
    EXPECT_EQ(stateEvents, 5);
    EXPECT_TRUE(food.Use());
    EXPECT_EQ(food.Amount(), 0);

    // Lowered from the maximum, where the cap would hide a gain: if the refused use still fed the
    // pet, food would read 70 instead of 40.
    need.value = 40;
    EXPECT_FALSE(food.Use());
    EXPECT_EQ(game().food(), 40);
    EXPECT_EQ(food.Amount(), 0);
    EXPECT_EQ(stateEvents, 10);
}

// The supermarket sells every consumable whatever the player's level and achievements: only the prices
// are tested.
TEST_F(PurchasableEntityDataTest, BuyIgnoresTheLevelAndTheLock)
{
    const ConsumableData rare = Food(10, 1, 30, 9, lockingAchievement);
    ASSERT_NE(rare.achievement, nullptr);
    ASSERT_FALSE(rare.IsUnlocked());
    // Exactly one purchase's worth at level 1, against an item of level 9. The first Buy empties
    // both balances, so the second has to fail on price.
    Wallet(10, 1, 1);
    EXPECT_TRUE(rare.Buy());
    EXPECT_EQ(game().coins(), 0);
    EXPECT_EQ(game().gems(), 0);
    EXPECT_EQ(rare.Amount(), 1);
    EXPECT_FALSE(rare.Buy()) << "the prices are still tested";
    EXPECT_EQ(rare.Amount(), 1);
}

} // namespace
