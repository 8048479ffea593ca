// SPDX-License-Identifier: MIT
#include "game/Menu/GiftRoll.h"

#include "base/Log.h"
#include "engine/Core/Random.h"
#include "game/Data/ConsumableData.h"
#include "game/Data/PurchasableRef.h"
#include "game/Management/DataManager.h"
#include "game/Management/GameManager.h"

#include <algorithm>
#include <vector>

namespace {

// Granted before: the game record names it among its purchases, usable or not.
bool Granted(const PurchasableEntityData& item)
{
    GameManager* game = GameManager::instance();
    // Without a loaded game record nothing counts as granted.
    if (!game->hasGameData()) {
        return false;
    }
    const auto& purchases = game->gameData().purchases;
    return std::any_of(purchases.begin(), purchases.end(),
                       [&item](const PurchaseGameData& purchase) { return purchase.name == item.name; });
}

// Neither usable nor granted before: a locked item granted once stays granted, and is not drawn again.
bool Candidate(const PurchasableEntityData& item)
{
    return !item.IsPurchased() && !Granted(item);
}

const PurchasableEntityData* Purchasable(std::string_view name)
{
    const auto& catalogue = DataManager::instance()->purchasables;
    // A missing catalogue, an unknown name and an entry without a record all give a warning and
    // null, which Draw takes as "not on offer".
    const PurchasableRef* entry = catalogue ? catalogue->Get(name) : nullptr;
    if (entry == nullptr || entry->record == nullptr) {
        engine::Log::Warning("GiftRoll: the catalogue has no {}", name);
        return nullptr;
    }
    return entry->record;
}

GiftReward ItemReward(const PurchasableEntityData& item)
{
    // The reward keeps the item's address, so the item has to outlive it.
    return GiftReward{GiftReward::Kind::Item, 1, nullptr, &item};
}

} // namespace

GiftRoll::Tier GiftRoll::TierFor(int r, int opened)
{
    // The tiers are tested from best to worst, so the count can lift a draw but not lower it. The
    // first and sixth gifts (`opened` 0 and 5) are items whatever the draw. After 1 or 2 gifts the
    // result is gems or better, after 3, 4, 6 or 7 a consumable or better, and from 8 on the draw
    // alone decides. With r = 3000, `opened` 1 gives gems and `opened` 6 a consumable.
    if (r <= 500 || opened == 0 || opened == 5) {
        return Tier::Item;
    }
    if (r <= 2000 || opened <= 2) {
        return Tier::Gems;
    }
    if (r <= 4000 || opened <= 7) {
        return Tier::Consumable;
    }
    return Tier::Coins;
}

GiftReward GiftRoll::Draw(int opened, EventType event)
{
    // Drawn ahead of the Christmas check, so the generator advances by this draw even when a
    // Christmas item is returned and r goes unused.
    const int r = engine::Random::Range(0, 10000);
    if (event == EventType::Christmas) {
        // The hat comes before the tree. Once neither is a candidate any more, Christmas gifts
        // follow the ordinary roll.
        for (std::string_view name : {christmasHat, christmasTree}) {
            const PurchasableEntityData* item = Purchasable(name);
            if (item != nullptr && Candidate(*item)) {
                return ItemReward(*item);
            }
        }
    }
    DataManager* data = DataManager::instance();
    switch (TierFor(r, opened)) {
    case Tier::Item: {
        // Gathering the remaining items first takes a single draw to pick one, with equal chances,
        // instead of drawing again on each item already owned.
        std::vector<const PurchasableEntityData*> candidates;
        if (data->purchasables) {
            for (const PurchasableRef& entry : data->purchasables->Get()) {
                if (entry.record != nullptr && Candidate(*entry.record)) {
                    candidates.push_back(entry.record);
                }
            }
        }
        if (candidates.empty()) {
            return GiftReward{GiftReward::Kind::Gems, gemsInsteadOfItem};
        }
        // The upper bound is exclusive: three candidates give an index of 0 to 2. The empty list
        // has been dealt with above, so the range holds at least one value.
        const int index = engine::Random::Range(0, static_cast<int>(candidates.size()));
        return ItemReward(*candidates[static_cast<std::size_t>(index)]);
    }
    case Tier::Gems:
        // One to four gems, since 5 is excluded; the fixed payment for a missing item is thus
        // higher than the best draw here.
        return GiftReward{GiftReward::Kind::Gems, engine::Random::Range(1, 5)};
    case Tier::Consumable:
        // With no consumables in the catalogue the gift falls through to coins.
        if (data->consumables && !data->consumables->Get().empty()) {
            const auto& consumables = data->consumables->Get();
            // The index is drawn before the amount, and swapping the two would change the gifts a
            // seeded generator gives. The amount is 1 to 3.
            const int index = engine::Random::Range(0, static_cast<int>(consumables.size()));
            const int amount = engine::Random::Range(1, 4);
            return GiftReward{GiftReward::Kind::Consumable, amount,
                              &consumables[static_cast<std::size_t>(index)]};
        }
        [[fallthrough]];
    case Tier::Coins:
        break;
    }
    // Reached from the coin tier and from a consumable tier with nothing to give: 10 to 49 coins.
    return GiftReward{GiftReward::Kind::Coins, engine::Random::Range(10, 50)};
}

void GiftRoll::Grant(const GiftReward& reward)
{
    GameManager* game = GameManager::instance();
    // Each call adds the reward again, so a drawn gift must be granted once. A consumable or item
    // reward with a null pointer adds nothing.
    switch (reward.kind) {
    case GiftReward::Kind::Coins:
        game->coins(game->coins() + reward.amount);
        break;
    case GiftReward::Kind::Gems:
        game->gems(game->gems() + reward.amount);
        break;
    case GiftReward::Kind::Consumable:
        if (reward.consumable != nullptr) {
            reward.consumable->Add(reward.amount);
        }
        break;
    case GiftReward::Kind::Item:
        if (reward.item != nullptr) {
            reward.item->Add();
        }
        break;
    }
}
