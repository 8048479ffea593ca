// SPDX-License-Identifier: MIT
// The gift box: its advert windows on a pinned clock, the roll's tiers and weights on a seeded
// generator over the shipped catalogue, and opening gifts on a real game record on a real pibo-backend.
#include "engine/Core/Random.h"
#include "engine/Platform/LocalClock.h"
#include "engine/Platform/Screen.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/EventSystem.h"
#include "framework/Menu/MenuWidgets.h"
#include "game/Data/GameDate.h"
#include "game/Data/PurchasableRef.h"
#include "game/Management/DataManager.h"
#include "game/Menu/GiftMenu.h"
#include "game/Menu/GiftMenuTemplate.h"
#include "game/Menu/GiftRewardMenu.h"
#include "game/Menu/GiftRoll.h"
#include "game/Menu/GiftWindow.h"
#include "tests/game/Management/GameFixture.h"

#include <map>
#include <set>

namespace {

using engine::DateTime;

// Tests the gift box from its arithmetic up to its buttons. Two tables check the window and tier
// calculations without a fixture; the GiftTest cases then draw from the catalogue, grant rewards
// into the game record and press buttons in the built menus. The random generator and the clock
// source are shared by the whole process, so SetUp seeds the one and TearDown clears the other.
// Checks made before the next Step see what a call did at once, those after it what the frames
// brought about.
struct WindowCase {
    int hours;
    DateTime now;
    DateTime start;
    DateTime end;
    const char* countdown;
};

TEST(GiftWindowTable, WindowsRunFromMidnightAndTheCountdownKeepsWholeDays)
{
    // In the first row six-hour windows start at 0, 6, 12 and 18 o'clock, so 14:25:10 falls
    // between 12:00:00 and 18:00:00, and 18:00:00 less 14:25:10 leaves 03:34:50.
    const WindowCase cases[] = {
        {6, {2026, 5, 4, 14, 25, 10}, {2026, 5, 4, 12, 0, 0}, {2026, 5, 4, 18, 0, 0}, "03:34:50"},
        // The first second of a window: it ends where it starts, and the countdown reads zero.
        {6, {2026, 5, 4, 18, 0, 0}, {2026, 5, 4, 18, 0, 0}, {2026, 5, 4, 18, 0, 0}, "00:00:00"},
        {6, {2026, 5, 4, 18, 0, 1}, {2026, 5, 4, 18, 0, 0}, {2026, 5, 5, 0, 0, 0}, "05:59:59"},
        // Five hours do not divide the day: the last window runs past midnight, and the next day's
        // first window starts at its own midnight.
        {5, {2026, 5, 4, 22, 30, 0}, {2026, 5, 4, 20, 0, 0}, {2026, 5, 5, 1, 0, 0}, "02:30:00"},
        {5, {2026, 5, 5, 0, 30, 0}, {2026, 5, 5, 0, 0, 0}, {2026, 5, 5, 5, 0, 0}, "04:30:00"},
        // A window longer than a day keeps its days in the hours.
        {48, {2026, 12, 31, 1, 0, 0}, {2026, 12, 31, 0, 0, 0}, {2027, 1, 2, 0, 0, 0}, "47:00:00"},
        // A length below an hour counts as one.
        {0, {2026, 5, 4, 9, 15, 0}, {2026, 5, 4, 9, 0, 0}, {2026, 5, 4, 10, 0, 0}, "00:45:00"},
    };
    for (const WindowCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.hours << " h at " << GameDate::ToText(c.now));
        EXPECT_EQ(GiftWindow::Start(c.now, c.hours), c.start);
        EXPECT_EQ(GiftWindow::End(c.now, c.hours), c.end);
        // The countdown is given the end that GiftWindow::End computes, not the one in the table,
        // so a wrong end can fail here as well as on the check before.
        EXPECT_EQ(GiftWindow::Countdown(c.now, GiftWindow::End(c.now, c.hours)), c.countdown);
    }
}

// After eight gifts the draw alone decides: up to 500 an item, up to 2000 gems, up to 4000 a
// consumable, above that coins. Some early gifts are raised to a better tier: 9999 would be coins,
// yet it gives an item at 0 and 5 opened, gems at 2 and a consumable at 3 and 7. A draw that is
// already better stands, as 0 with 2 opened stays an item.
TEST(GiftRollTable, TheDrawAndTheGiftsOpenedBeforeChooseTheTier)
{
    using Tier = GiftRoll::Tier;
    const struct {
        int r;
        int opened;
        Tier tier;
    } cases[] = {
        {500, 8, Tier::Item},        {501, 8, Tier::Gems},        {2000, 8, Tier::Gems},
        {2001, 8, Tier::Consumable}, {4000, 8, Tier::Consumable}, {4001, 8, Tier::Coins},
        {9999, 0, Tier::Item},       {9999, 5, Tier::Item},       {3000, 1, Tier::Gems},
        {9999, 2, Tier::Gems},       {9999, 3, Tier::Consumable}, {9999, 7, Tier::Consumable},
        {501, 1, Tier::Gems},        {0, 2, Tier::Item},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GiftRoll::TierFor(c.r, c.opened), c.tier) << "r " << c.r << ", opened " << c.opened;
    }
}

class GiftTest : public GameFixture {
protected:
    void SetUp() override
    {
        GameFixture::SetUp();
        StartCataloguesAndGame();
        // Seeded last, so numbers drawn while the catalogues and the game start cannot shift the
        // sequence a test sees.
        engine::Random::Seed(20261230);
    }

    void TearDown() override
    {
        // An empty source takes the pinned time away, which would otherwise reach later tests in
        // the same process.
        engine::LocalClock::SetSource({});
        engine::EventSystem::Reset();
        GameFixture::TearDown();
    }

    static std::vector<PurchasableRef>& Items() { return DataManager::instance()->purchasables->Get(); }

    // Counts every entry of that name instead of stopping at the first, so an item granted twice
    // shows up as 2.
    static int TimesRecorded(const std::string& name)
    {
        int count = 0;
        for (const PurchaseGameData& purchase : GameManager::instance()->gameData().purchases) {
            count += purchase.name == name ? 1 : 0;
        }
        return count;
    }

    // Builds the gift box and its reveal on a canvas of their own.
    GiftMenu* BuildMenus()
    {
        engine::Screen::SetSize(540, 960);
        engine::EventSystem::Install();
        engine::Transform* canvas = Orvalis::MenuWidgets::CreateCanvas("MenuCanvas")->transform();
        GiftMenu* box = BuildGiftMenu(canvas);
        reveal = BuildGiftRewardMenu(canvas);
        Step(0.05f, 0.05f);
        return box;
    }

    // Null until BuildMenus has run; the tests that only roll gifts leave it so.
    GiftRewardMenu* reveal = nullptr;
};

TEST_F(GiftTest, TiersTakeTheirShareOfDrawsAndPayWithinTheirRanges)
{
    constexpr int draws = 20000;
    // Indexing the map starts a missing kind at zero, so a tier that is never drawn reads as a
    // share of 0 and fails its margin.
    std::map<GiftReward::Kind, int> kinds;
    for (int i = 0; i < draws; ++i) {
        // Ten opened gifts leave the choice to the draw, although five force an item. Nothing is
        // granted in this loop, so the pool of items does not shrink between draws.
        const GiftReward reward = GiftRoll::Draw(10, EventType::None);
        ++kinds[reward.kind];
        switch (reward.kind) {
        case GiftReward::Kind::Coins:
            ASSERT_TRUE(reward.amount >= 10 && reward.amount <= 49) << reward.amount;
            break;
        case GiftReward::Kind::Gems:
            ASSERT_TRUE(reward.amount >= 1 && reward.amount <= 4) << reward.amount;
            break;
        case GiftReward::Kind::Consumable:
            ASSERT_NE(reward.consumable, nullptr);
            ASSERT_TRUE(reward.amount >= 1 && reward.amount <= 3) << reward.amount;
            break;
        case GiftReward::Kind::Item:
            ASSERT_NE(reward.item, nullptr);
            ASSERT_FALSE(reward.item->IsPurchased()) << reward.item->name;
            break;
        }
    }
    // 501, 1500, 2000 and 5999 of every 10000, within a generous margin.
    const auto share = [&](GiftReward::Kind kind) { return static_cast<double>(kinds[kind]) / draws; };
    // Draws 0 to 500 are 501 values, hence 0.0501, or about 1002 items in 20000 draws. The coin
    // share has a standard deviation near 0.0035, so its margin of 0.015 is more than four of
    // them; far fewer draws would need wider margins.
    EXPECT_NEAR(share(GiftReward::Kind::Item), 0.0501, 0.01);
    EXPECT_NEAR(share(GiftReward::Kind::Gems), 0.15, 0.015);
    EXPECT_NEAR(share(GiftReward::Kind::Consumable), 0.20, 0.015);
    EXPECT_NEAR(share(GiftReward::Kind::Coins), 0.5999, 0.015);
}

TEST_F(GiftTest, AnItemGrantedBeforeIsNeverDrawnAgainAndWithNoneLeftTheItemTierPaysGems)
{
    // A locked item granted once stays unusable; it must not be granted again and again.
    PurchasableEntityData* locked = nullptr;
    for (PurchasableRef& item : Items()) {
        if (item->achievement != nullptr && !item->IsUnlocked()) {
            locked = item.record;
            break;
        }
    }
    ASSERT_NE(locked, nullptr) << "the catalogue has no item locked by an achievement";
    locked->Add();
    for (int i = 0; i < 2000; ++i) {
        // With no gift opened before, the item tier is certain, so each of the 2000 draws is a
        // chance to pick the locked item again.
        const GiftReward reward = GiftRoll::Draw(0, EventType::None);
        ASSERT_EQ(reward.kind, GiftReward::Kind::Item);
        ASSERT_NE(reward.item, locked);
    }
    for (PurchasableRef& item : Items()) {
        // The locked item still reads as not purchased after Add, so the recorded count is what
        // keeps it from being added a second time here and breaking the final check.
        if (!item->IsPurchased() && TimesRecorded(item->name) == 0) {
            item->Add();
        }
    }
    const GiftReward reward = GiftRoll::Draw(0, EventType::None);
    EXPECT_EQ(reward.kind, GiftReward::Kind::Gems);
    EXPECT_EQ(reward.amount, GiftRoll::gemsInsteadOfItem);
    EXPECT_EQ(TimesRecorded(locked->name), 1);
}

TEST_F(GiftTest, ChristmasGivesTheHatThenTheTreeThenTheUsualRoll)
{
    std::vector<std::string> names;
    for (int opened = 0; opened < 3; ++opened) {
        // The number of opened gifts is passed by hand, because Draw takes it as an argument;
        // Grant then records each reward before the next draw.
        const GiftReward reward = GiftRoll::Draw(opened, EventType::Christmas);
        GiftRoll::Grant(reward);
        // After two gifts the usual roll can give gems, as it does for a draw of 9999, so the
        // third reward may carry no item to take a name from.
        names.push_back(reward.item != nullptr ? reward.item->name : "");
    }
    EXPECT_EQ(names[0], GiftRoll::christmasHat);
    EXPECT_EQ(names[1], GiftRoll::christmasTree);
    EXPECT_NE(names[2], GiftRoll::christmasHat);
    EXPECT_NE(names[2], GiftRoll::christmasTree);
    EXPECT_EQ(TimesRecorded(std::string(GiftRoll::christmasHat)), 1);
}

TEST_F(GiftTest, TheAdvertGiftIsOfferedOncePerWindow)
{
    GiftMenu* box = BuildMenus();
    // Pinned inside the window that starts at 12:00:00. An advert watched at 11:59:59 belongs to
    // the window before and frees the button, while one at exactly 12:00:00 already uses up this
    // one.
    engine::LocalClock::SetSource([] { return DateTime{2026, 5, 4, 14, 25, 10}; });
    const struct {
        const char* lastAdvert;
        bool available;
    } cases[] = {
        {"", true}, // a new record: at once
        {"not a date", true},
        {"2026-05-04T11:59:59", true},
        {"2026-05-04T12:00:00", false},
        {"2026-05-04T14:00:00", false},
    };
    engine::Button* advert = nullptr;
    for (engine::Button* button : box->gameObject()->GetComponentsInChildren<engine::Button>(true)) {
        if (button->gameObject()->name() == "AdButton") {
            advert = button;
        }
    }
    ASSERT_NE(advert, nullptr);
    for (const auto& c : cases) {
        // Set before Open, and the box is closed again after each case, so every date is judged by
        // a fresh opening.
        game().gameData().lastGiftAdDate = c.lastAdvert;
        box->Open();
        Step(0.4f, 0.05f);
        EXPECT_EQ(advert->interactable(), c.available) << '"' << c.lastAdvert << '"';
        box->Close();
        Step(0.4f, 0.05f);
    }
    // An empty date is written as a year ago, which is not saved by itself.
    game().gameData().lastGiftAdDate = "";
    box->Open();
    // Read with no Step after Open, so the date is written during the call itself: the pinned time
    // with the year lowered from 2026 to 2025.
    EXPECT_EQ(game().gameData().lastGiftAdDate, "2025-05-04T14:25:10");
}

TEST_F(GiftTest, OpeningAGiftGrantsItAtOnceAndCountsItWhileTheRevealRuns)
{
    GiftMenu* box = BuildMenus();
    game().gifts(2);
    box->Open();
    Step(0.4f, 0.05f);
    engine::Button* opener = nullptr;
    for (engine::Button* button : box->gameObject()->GetComponentsInChildren<engine::Button>(true)) {
        if (button->gameObject()->name() == "OpenButton") {
            opener = button;
        }
    }
    ASSERT_NE(opener, nullptr);
    // The new game may already own items, so the later checks count from this size instead of from
    // zero.
    const std::size_t owned = game().gameData().purchases.size();
    opener->onClick().Invoke();
    // The first gift opened is always an item, granted before the reveal shows anything.
    EXPECT_EQ(game().gameData().purchases.size(), owned + 1);
    // No frame has run since the click: one of the two gifts is spent and counted before the
    // reveal opens.
    EXPECT_EQ(game().gifts(), 1);
    EXPECT_EQ(game().openedGifts(), 1);
    Step(0.3f, 0.05f);
    EXPECT_TRUE(reveal->isOpen());
    Step(GameManager::saveCooldown + 0.5f, 0.05f); // the last save may wait out the cooldown
    // Reads the record back from the backend, which shows that the grant and both counters were
    // saved and not just changed in memory.
    const std::optional<GameData> stored = Stored();
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(stored->gifts, 1);
    EXPECT_EQ(stored->openedGifts, 1);
    EXPECT_EQ(stored->purchases.size(), owned + 1);
}

} // namespace
