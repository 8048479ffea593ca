// SPDX-License-Identifier: MIT
// The coin store with the shipped packs, through the real message dialog and busy overlay, on a game
// record that a real pibo-backend stores.
#include "game/Menu/StoreMenu.h"

#include "engine/UI/GridLayoutGroup.h"
#include "game/Data/CoinsPackData.h"
#include "game/Menu/StoreMenuCoinsPackElement.h"
#include "game/Menu/StoreMenuTemplate.h"
#include "tests/game/Menu/GameMenuFixture.h"

namespace {

// Buys coin packs with gems as a player would: open the store, press a pack's cell, answer the
// dialog, then compare the wallet. The fixture builds the store and the overlays, and each test
// opens the store itself, since some first set the wallet or the screen size. Prices and amounts
// are read from the shipped catalogue and not written down, so the tests hold when a pack is
// retuned. The trade test also waits out the save delay and reads the record back from the
// backend.
class StoreMenuTest : public GameMenuFixture {
protected:
    void SetUp() override
    {
        GameMenuFixture::SetUp();
        store = BuildStoreMenu(canvas);
        BuildOverlays();
    }

    // The store takes presses only once its fade is over, so the helper waits and checks this
    // before a test presses anything.
    void OpenStore()
    {
        store->Open();
        Fades();
        ASSERT_TRUE(store->canvasGroup()->interactable());
    }

    // Finds a cell by the name of the pack it shows. It gives null for a name no cell has, and the
    // tests use the result at once, so they pass only names from the catalogue.
    StoreMenuCoinsPackElement* Cell(const std::string& pack) const
    {
        for (StoreMenuCoinsPackElement* cell : store->elements()) {
            if (cell->coinsPack()->name == pack) {
                return cell;
            }
        }
        return nullptr;
    }

    static const CoinsPackData& Pack(const std::string& name)
    {
        return *DataManager::instance()->coinsPacks->Get(name);
    }

    StoreMenu* store = nullptr;
};

TEST_F(StoreMenuTest, ShowsEveryPackInCatalogueOrderWithItsNameAndGemPrice)
{
    OpenStore();
    const auto& packs = DataManager::instance()->coinsPacks->Get();
    const std::vector<StoreMenuCoinsPackElement*> cells = store->elements();
    ASSERT_EQ(cells.size(), packs.size());
    for (std::size_t i = 0; i < cells.size(); ++i) {
        SCOPED_TRACE(packs[i].name);
        // Compares addresses: the cell must point at the catalogue's own entry, in the catalogue's
        // order.
        EXPECT_EQ(cells[i]->coinsPack(), &packs[i]);
        EXPECT_EQ(cells[i]->nameText()->text(),
                  Orvalis::LocalizationManager::instance()->Translate("Purchase", packs[i].name));
        EXPECT_NE(cells[i]->nameText()->text(), packs[i].name) << "every pack has its text";
        EXPECT_EQ(cells[i]->priceText()->text(), std::to_string(packs[i].price));
    }
}

// Three cells share what is left of the width after 120: (480 - 120) / 3 = 120 and (1080 - 120) /
// 3 = 320.
TEST_F(StoreMenuTest, TheCellWidthFollowsTheScreenAtEachUpdate)
{
    engine::RectTransform* screen = store->rectTransform();
    // With both anchors at one point the size delta is the screen's size itself, so the width set
    // below is the width the store sees.
    screen->anchorMin({0.5f, 0.5f});
    screen->anchorMax({0.5f, 0.5f});
    for (float width : {480.0f, 1080.0f}) {
        SCOPED_TRACE(width);
        screen->sizeDelta({width, 1920.0f});
        OpenStore();
        auto* grid = store->coinsHolder()->gameObject()->GetComponent<engine::GridLayoutGroup>();
        EXPECT_FLOAT_EQ(grid->cellSize().x, (width - 120.0f) / 3.0f);
        // Closing lets the next pass open the store again, and that opening works out the cell
        // width anew.
        store->closeButton()->onClick().Invoke();
        Fades();
        EXPECT_FALSE(store->isOpen());
    }
}

// The gems are compared with the price before the question, so a purse that is one short goes
// straight to the refusal. The cases run in one opening of the store, and Wallet sets the starting
// amounts again for each.
TEST_F(StoreMenuTest, APackTradesItsPriceInGemsForItsCoinsAfterAYes)
{
    struct Case {
        const char* what;
        int gems;
        bool asked; // the question comes, else the refusal at once
        bool yes;
        int gemsAfter;
        int coinsAdded;
    };
    const CoinsPackData& pack = Pack("coinsPack_medium");
    const Case cases[] = {
        {"the price exactly: bought, no gems left", pack.price, true, true, 0, pack.coins},
        {"one gem short: refused before any question", pack.price - 1, false, false, pack.price - 1, 0},
        {"a no changes nothing", pack.price, true, false, pack.price, 0},
        // Last, so the record stored at the end is this trade's.
        {"more than the price", pack.price + 3, true, true, 3, pack.coins},
    };
    OpenStore();
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        Wallet(100, test.gems);
        Cell(pack.name)->actionButton()->onClick().Invoke();
        Fades();
        if (!test.asked) {
            // The refusal is a message with only an acknowledgement, so it is dismissed with Ok
            // and no answer is given.
            EXPECT_EQ(Shown(), Text("purchase_error_gems"));
            Ok();
        } else {
            ASSERT_EQ(Shown(), Text("purchase_coinsPack"));
            if (test.yes) {
                Yes();
            } else {
                No();
            }
        }
        EXPECT_EQ(Shown(), "") << "a trade says nothing more";
        EXPECT_FALSE(overlay->isOpen());
        EXPECT_EQ(game().gems(), test.gemsAfter);
        EXPECT_EQ(game().coins(), 100 + test.coinsAdded);
        // The wallet inside the store must show the new coins without the store being opened
        // again.
        EXPECT_EQ(store->gameObject()->GetComponentInChildren<ResourcesScreen>()->coinsText()->text(),
                  std::to_string(100 + test.coinsAdded));
    }
    // The record is stored with a delay, so the clock is moved past the cooldown before the
    // backend is read.
    Step(GameManager::saveCooldown + 0.5f);
    const std::optional<GameData> stored = Stored();
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(stored->coins, 100 + pack.coins);
    // The last case started with three gems more than the price, so three are left.
    EXPECT_EQ(stored->gems, 3);
}

// The gems are checked a second time when the player says yes. Here they drop to one below the
// price while the question is up, so the yes must lead to the refusal; taking the price without
// that check would leave -1.
TEST_F(StoreMenuTest, GemsSpentWhileTheQuestionIsUpAreCountedAgainAndNeverGoNegative)
{
    const CoinsPackData& pack = Pack("coinsPack_large");
    Wallet(100, pack.price);
    OpenStore();
    Cell(pack.name)->actionButton()->onClick().Invoke();
    Fades();
    ASSERT_EQ(Shown(), Text("purchase_coinsPack"));
    game().gems(pack.price - 1); // spent elsewhere while the player thinks
    Yes();
    EXPECT_EQ(Shown(), Text("purchase_error_gems"));
    EXPECT_EQ(game().gems(), pack.price - 1);
    EXPECT_EQ(game().coins(), 100);
    Ok();
    EXPECT_FALSE(overlay->isOpen());
}

// The overlay opens only after the question is on show, so the yes is given while something else
// keeps the screen busy. The trade must neither be lost nor close an overlay it did not open.
TEST_F(StoreMenuTest, ATradeConfirmedWhileTheOverlayIsUpStillHappens)
{
    const CoinsPackData& pack = Pack("coinsPack_small");
    // Exactly the price and no coins, so afterwards the gems are 0 and the coins are the pack's
    // own amount.
    Wallet(0, pack.price);
    OpenStore();
    Cell(pack.name)->actionButton()->onClick().Invoke();
    Fades();
    overlay->Open(); // a request of something else is under way
    Step(0.1f, frame);
    Yes();
    EXPECT_EQ(game().gems(), 0);
    EXPECT_EQ(game().coins(), pack.coins);
    EXPECT_TRUE(overlay->isOpen()) << "the overlay belongs to whoever opened it";
}

} // namespace
