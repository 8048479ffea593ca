// SPDX-License-Identifier: MIT
// The click on a catalogue row, through the real message dialog, on a game record that a real
// pibo-backend stores.
#include "game/Menu/CatalogueBuyFlow.h"

#include "engine/UI/Canvas.h"
#include "framework/Base/EntityAssetReader.h"
#include "framework/Management/Localization/LocalizationManager.h"
#include "framework/Menu/MenuWidgets.h"
#include "framework/Menu/MessageMenu.h"
#include "framework/Menu/MessageMenuTemplate.h"
#include "game/Data/SkinAsset.h"
#include "game/Data/SkinData.h"
#include "tests/game/Management/GameFixture.h"

#include <string>

namespace {

constexpr const char* lockingAchievement = "achievement_cloth_1";
constexpr const char* advancedAchievement = "achievement_cloth_2";

SkinData Item(int level, int coins, int gems, std::string achievement = "")
{
    engine::Json document{{"icon", "Icons/test"}, {"achievement", achievement},
                          {"level", level},       {"coins", coins},
                          {"gems", gems},         {"texture", ""}};
    return SkinData(
        Orvalis::EntityAssetReader::Read<SkinAsset>({"skin_test", "skin_test.json", document}, "Test"));
}

class CatalogueBuyFlowTest : public GameFixture {
protected:
    void SetUp() override
    {
        GameFixture::SetUp();
        StartAchievements();
        ASSERT_TRUE(StartGame().success);
        message = Orvalis::BuildMessageMenu(Orvalis::MenuWidgets::CreateCanvas("MenuCanvas")->transform());
    }

    void Wallet(int coins, int gems, unsigned level)
    {
        game().gameData().coins = coins;
        game().gameData().gems = gems;
        game().gameData().level = level;
        game().gameData().purchases.clear();
    }

    // The message key shown now, or "" when the dialog is closed.
    std::string Shown() const
    {
        if (!message->isOpen()) {
            return "";
        }
        return message->messageText()->text();
    }

    static std::string Text(const std::string& key)
    {
        return Orvalis::LocalizationManager::instance()->Translate("Message", key);
    }

    // Waits out a closing fade and the opening fade of whatever the answer opens.
    static void Fades() { Step(0.8f, 0.05f); }

    const CatalogueBuyFlow::Screen screen{"purchase_cloth", {advancedAchievement}};
    Orvalis::MessageMenu* message = nullptr;
};

TEST_F(CatalogueBuyFlowTest, RefusalsAndPurchasesByLevelPricesLockAndOwnership)
{
    struct Case {
        const char* what;
        SkinData item;
        int coins;
        int gems;
        unsigned level;
        bool owned;
        const char* answer; // "" for no question at all, else the message after the yes
        bool applied;
        int coinsAfter;
        int gemsAfter;
    };
    const Case cases[] = {
        {"owned: applied at once, no message", Item(0, 40, 0), 100, 0, 1, true, "", true, 100, 0},
        {"free and usable: applied at once", Item(0, 0, 0), 100, 0, 1, false, "", true, 100, 0},
        {"free but above the level: nothing", Item(5, 0, 0), 100, 0, 1, false, "", false, 100, 0},
        {"bought with coins", Item(0, 40, 0), 100, 0, 1, false, "purchase_success", true, 60, 0},
        {"bought with both prices at once", Item(0, 40, 2), 100, 3, 1, false, "purchase_success", true, 60,
         1},
        {"coins short", Item(0, 40, 0), 39, 0, 1, false, "purchase_error_coins", false, 39, 0},
        {"gems short", Item(0, 0, 5), 100, 4, 1, false, "purchase_error_gems", false, 100, 4},
        {"both short", Item(0, 40, 5), 10, 1, 1, false, "purchase_error_both", false, 10, 1},
        {"above the level with enough", Item(4, 40, 0), 100, 0, 1, false, "purchase_error", false, 100, 0},
        {"above the level and coins short", Item(4, 40, 0), 10, 0, 1, false, "purchase_error_coins", false,
         10, 0},
        {"locked by its achievement", Item(0, 40, 0, lockingAchievement), 100, 0, 1, false, "purchase_error",
         false, 100, 0},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        Wallet(test.coins, test.gems, test.level);
        if (test.owned) {
            test.item.Add();
        }
        const int achievementBefore = AchievementValue(advancedAchievement);
        int applied = 0;
        int done = 0;
        CatalogueBuyFlow::Click(
            test.item, test.item.IsPurchased(), screen, [&applied] { ++applied; }, [&done] { ++done; });
        Fades();
        const std::string answer = test.answer;
        if (!answer.empty()) {
            ASSERT_EQ(Shown(), Text("purchase_cloth"));
            EXPECT_EQ(applied, 0) << "applied before the yes";
            message->multipleAcceptButton()->onClick().Invoke();
            Fades();
            ASSERT_EQ(Shown(), Text(answer));
            EXPECT_EQ(game().coins(), test.coinsAfter) << "the wallet changes before the message is shown";
            EXPECT_EQ(applied, 0) << "applied before the player dismissed the message";
            message->singleAcceptButton()->onClick().Invoke();
            Fades();
        }
        EXPECT_EQ(Shown(), "");
        EXPECT_EQ(applied, test.applied ? 1 : 0);
        EXPECT_EQ(done, test.applied ? 1 : 0);
        EXPECT_EQ(game().coins(), test.coinsAfter);
        EXPECT_EQ(game().gems(), test.gemsAfter);
        const bool bought = answer == "purchase_success";
        EXPECT_EQ(AchievementValue(advancedAchievement), achievementBefore + (bought ? 1 : 0))
            << "only a purchase advances the screen's achievements";
    }
}

TEST_F(CatalogueBuyFlowTest, ANoToTheQuestionChangesNothing)
{
    Wallet(100, 0, 1);
    const SkinData item = Item(0, 40, 0);
    int applied = 0;
    CatalogueBuyFlow::Click(
        item, item.IsPurchased(), screen, [&applied] { ++applied; }, [] {});
    Fades();
    ASSERT_EQ(Shown(), Text("purchase_cloth"));
    message->multipleCancelButton()->onClick().Invoke();
    Fades();
    EXPECT_EQ(Shown(), "");
    EXPECT_EQ(applied, 0);
    EXPECT_EQ(game().coins(), 100);
    EXPECT_FALSE(item.IsPurchased());
}

} // namespace
