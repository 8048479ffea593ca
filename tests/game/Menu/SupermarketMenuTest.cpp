// SPDX-License-Identifier: MIT
// The supermarket with the shipped consumables and tour, through the real message dialog, on a game
// record that a real pibo-backend stores.
#include "game/Menu/SupermarketMenu.h"

#include "game/Data/ConsumableData.h"
#include "game/Menu/SupermarketMenuElement.h"
#include "game/Menu/SupermarketMenuTemplate.h"
#include "game/Tutorial/TutorialAsset.h"
#include "game/Tutorial/TutorialManager.h"
#include "game/Tutorial/TutorialObject.h"
#include "tests/game/Menu/GameMenuFixture.h"

#include <vector>

namespace {

// Buys consumables in the supermarket and checks both the stock and what the tutorial hears about
// it. The fixture loads the shipped tour, builds the screen and the dialogs, and then records each
// report of a tutorial target. A test opens the screen, presses a row, answers the dialog and
// compares the wallet, the amounts held and the recorded reports. The callback given to Open
// counts how often a close has finished.
class SupermarketMenuTest : public GameMenuFixture {
protected:
    void SetUp() override
    {
        GameMenuFixture::SetUp();
        // The tour has to be loaded before StepOf can find the step that belongs to a target name.
        TutorialManager::instance()->tutorialAssets(TutorialAsset::LoadShipped());
        supermarket = BuildSupermarketMenu(canvas);
        BuildOverlays();
        reports = TutorialObject::OnInteract.Add(
            [this](TutorialObject* target, int id) { reported.emplace_back(target->tutorial(), id); });
    }

    void OpenSupermarket()
    {
        supermarket->Open([this] { ++closedCallbacks; });
        Fades();
        ASSERT_TRUE(supermarket->canvasGroup()->interactable());
    }

    // Gives null when no row shows the consumable. The tests use the result at once, so the name
    // must be one from the catalogue.
    SupermarketMenuElement* Row(const std::string& consumable) const
    {
        for (SupermarketMenuElement* row : supermarket->elements()) {
            if (row->consumable()->name == consumable) {
                return row;
            }
        }
        return nullptr;
    }
    static const ConsumableData& Consumable(const std::string& name)
    {
        return *DataManager::instance()->consumables->Get(name);
    }
    static std::string StepOf(const char* target) { return TutorialManager::instance()->TargetStep(target); }
    // A row without a target and a row whose target belongs to no step both give an empty string.
    static std::string Tag(SupermarketMenuElement* row)
    {
        const auto* target = row->gameObject()->GetComponent<TutorialObject>();
        return target != nullptr ? target->tutorial() : "";
    }

    SupermarketMenu* supermarket = nullptr;
    int closedCallbacks = 0;
    std::vector<std::pair<std::string, int>> reported;
    // Declared after the list it fills, so it is destroyed first and its callback cannot reach a
    // list that is gone.
    engine::Subscription reports;
};

// A price badge shows only for a currency the item really costs, so an item priced in coins alone
// hides its gems badge. The rows must come in the catalogue's order.
TEST_F(SupermarketMenuTest, RowsShowEveryConsumableWithItsBadgesAndTheAmountHeld)
{
    // Added before the screen opens, so the amount is there when the rows are drawn. The expected
    // 4 also relies on a new record holding no bread.
    Consumable("consumable_food_bread").Add(4);
    OpenSupermarket();
    const auto& consumables = DataManager::instance()->consumables->Get();
    const std::vector<SupermarketMenuElement*> rows = supermarket->elements();
    ASSERT_EQ(rows.size(), consumables.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const ConsumableData& item = consumables[i];
        SCOPED_TRACE(item.name);
        EXPECT_EQ(rows[i]->consumable(), &item);
        EXPECT_EQ(rows[i]->coinsPrice()->activeSelf(), item.coins > 0);
        EXPECT_EQ(rows[i]->gemsPrice()->activeSelf(), item.gems > 0);
        EXPECT_EQ(rows[i]->amountText()->text(), std::to_string(item.Amount()));
        // No item is near a full stock here, so the filter must be off on each row.
        EXPECT_FALSE(rows[i]->lockedFilter()->activeSelf());
    }
    EXPECT_EQ(Row("consumable_food_bread")->amountText()->text(), "4");
}

// The filter on a full row is only a sign: it appears at 99 held, yet the row still sells, and the
// stock goes on to 100.
TEST_F(SupermarketMenuTest, BuyingAddsOneUnitSaysNothingAndShowsTheFullStockFrom99OnWithoutReopening)
{
    const ConsumableData& apple = Consumable("consumable_food_apple");
    // Adds just the difference, so the stock is 98 whatever the new record already holds.
    apple.Add(98 - apple.Amount());
    Wallet(100, 0);
    OpenSupermarket();
    SupermarketMenuElement* row = Row(apple.name);
    EXPECT_FALSE(row->lockedFilter()->activeSelf()) << "98 held is not yet full";
    // Each pass buys one apple, so held is the stock expected after that purchase: 98 + 1 = 99,
    // then 100.
    for (int held : {99, 100}) {
        SCOPED_TRACE(held);
        row->actionButton()->onClick().Invoke();
        Fades();
        ASSERT_EQ(Shown(), Text("purchase_consumable"));
        Yes();
        EXPECT_EQ(Shown(), "") << "no message after a purchase";
        EXPECT_EQ(apple.Amount(), held) << "a full stock still sells";
        // Read from the same row object as before, so it must be redrawn in place.
        EXPECT_EQ(row->amountText()->text(), std::to_string(held));
        EXPECT_TRUE(row->lockedFilter()->activeSelf());
    }
    EXPECT_EQ(game().coins(), 100 - 2 * apple.coins);
    Step(GameManager::saveCooldown + 0.5f);
    const std::optional<GameData> stored = Stored();
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(stored->coins, 100 - 2 * apple.coins);
}

// Unlike the coin store, the supermarket asks first and looks at the purse only after the yes, so
// the refusal comes as a second message. One case has gems but too few coins, the other has coins
// but no gems.
TEST_F(SupermarketMenuTest, ARefusalNamesWhatIsShortAndChangesNothing)
{
    struct Case {
        const char* consumable;
        int coins;
        int gems;
        const char* refusal;
    };
    const Case cases[] = {
        {"consumable_food_pizza", 1, 5, "purchase_error_coins"},
        {"consumable_food_cake", 100, 0, "purchase_error_gems"},
    };
    OpenSupermarket();
    for (const Case& test : cases) {
        SCOPED_TRACE(test.consumable);
        Wallet(test.coins, test.gems);
        // Kept as a starting point, because the amounts in a new record are not assumed to be
        // zero.
        const int before = Consumable(test.consumable).Amount();
        Row(test.consumable)->actionButton()->onClick().Invoke();
        Fades();
        Yes();
        EXPECT_EQ(Shown(), Text(test.refusal));
        Ok();
        EXPECT_EQ(Consumable(test.consumable).Amount(), before);
        EXPECT_EQ(game().coins(), test.coins);
        EXPECT_EQ(game().gems(), test.gems);
    }
}

// Only the first food row and the first soap row carry a tour step. A tagged row reports whenever
// its dialog ends, whether the player declined or was refused, so that the tour does not wait for
// a purchase.
TEST_F(SupermarketMenuTest, TheFirstFoodAndSoapRowsAreTheTourTargetsAndReportEveryAnswer)
{
    const std::string foodStep = StepOf(SupermarketMenu::foodTarget);
    const std::string soapStep = StepOf(SupermarketMenu::soapTarget);
    ASSERT_FALSE(foodStep.empty());
    ASSERT_FALSE(soapStep.empty());
    OpenSupermarket();
    std::vector<std::string> tags;
    for (SupermarketMenuElement* row : supermarket->elements()) {
        tags.push_back(Tag(row));
    }
    const auto& consumables = DataManager::instance()->consumables->Get();
    // Gives the number of consumables when the type is missing; no row has that index, so no row
    // would then be expected to carry the step.
    const auto firstOf = [&consumables](ConsumableType type) {
        for (std::size_t i = 0; i < consumables.size(); ++i) {
            if (consumables[i].type == type) {
                return i;
            }
        }
        return consumables.size();
    };
    for (std::size_t i = 0; i < tags.size(); ++i) {
        SCOPED_TRACE(consumables[i].name);
        const std::string expected = i == firstOf(ConsumableType::Food)   ? foodStep
                                     : i == firstOf(ConsumableType::Soap) ? soapStep
                                                                          : "";
        EXPECT_EQ(tags[i], expected);
    }

    SupermarketMenuElement* food = supermarket->elements()[firstOf(ConsumableType::Food)];
    // The cake is food too but not the first food, so it stands for the rows without a tag.
    SupermarketMenuElement* other = Row("consumable_food_cake");
    // An empty purse makes sure that the yes further down ends in a refusal.
    Wallet(0, 0);
    other->actionButton()->onClick().Invoke();
    Fades();
    No();
    EXPECT_TRUE(reported.empty()) << "an untagged row reports nothing";
    food->actionButton()->onClick().Invoke();
    Fades();
    No();
    food->actionButton()->onClick().Invoke();
    Fades();
    Yes();
    // The one report is from the declined question. The refused purchase adds its own only when Ok
    // closes the message.
    EXPECT_EQ(reported.size(), 1u) << "a refusal reports once its message is dismissed";
    Ok();
    const std::vector<std::pair<std::string, int>> expected{{foodStep, 0}, {foodStep, 0}};
    EXPECT_EQ(reported, expected) << "declined, then refused";
}

// A close has two results at different times: the tour hears of it at the press, while the
// caller's callback waits until the fade has ended.
TEST_F(SupermarketMenuTest, TheCloseButtonClosesReportsToTheTourAndCallsBackAfterTheFade)
{
    OpenSupermarket();
    // Drops whatever was recorded while opening, so the list holds only what the close button
    // causes.
    reported.clear();
    supermarket->closeButton()->onClick().Invoke();
    EXPECT_EQ(closedCallbacks, 0);
    const std::vector<std::pair<std::string, int>> expected{{StepOf(SupermarketMenu::closeTarget), 0}};
    EXPECT_EQ(reported, expected);
    Fades();
    EXPECT_FALSE(supermarket->isOpen());
    EXPECT_EQ(closedCallbacks, 1);
    // The second opening shows that the target on the close button is reused and not added again;
    // two targets would report each press twice.
    OpenSupermarket();
    EXPECT_EQ(supermarket->closeButton()->gameObject()->GetComponents<TutorialObject>().size(), 1u)
        << "one target however often it opens";
}

} // namespace
