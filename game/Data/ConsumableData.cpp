// SPDX-License-Identifier: MIT
#include "game/Data/ConsumableData.h"

#include "base/Log.h"
#include "game/Data/ConsumableAsset.h"
#include "game/Management/DataManager.h"
#include "game/Management/GameManager.h"

#include <algorithm>

// Keeps the count of each consumable in the saved game, found by name, while the record itself
// stays unchanged. Amount, Add and Use call FixData first, so an entry exists once a game is
// loaded. Without a game, Amount gives 0, Buy and Use give false, and Add logs an error. Buy
// relies on Add for its save.
ConsumableData::ConsumableData(const ConsumableAsset& asset)
    : PurchasableEntityData(asset), type(asset.type), health(asset.health), fun(asset.fun),
      energy(asset.energy), food(asset.food), hygiene(asset.hygiene)
{
}

// The pointer leads into the saved game's list, so adding an entry can invalidate it; look it up
// again instead of keeping it.
ConsumableGameData* ConsumableData::Stock() const
{
    GameManager* game = GameManager::instance();
    if (!game->hasGameData()) {
        return nullptr;
    }
    auto& stock = game->gameData().consumables;
    auto found = std::find_if(stock.begin(), stock.end(),
                              [this](const ConsumableGameData& entry) { return entry.name == name; });
    return found != stock.end() ? &*found : nullptr;
}

void ConsumableData::FixData() const
{
    GameManager* game = GameManager::instance();
    if (game->hasGameData() && Stock() == nullptr) {
        game->gameData().consumables.emplace_back(name);
    }
}

int ConsumableData::Amount() const
{
    FixData();
    const ConsumableGameData* entry = Stock();
    return entry != nullptr ? entry->amount : 0;
}

bool ConsumableData::Buy() const
{
    GameManager* game = GameManager::instance();
    // Both prices are checked before either is taken, so a refusal leaves the balances alone. With
    // 50 coins, a price of 30 passes and leaves 20; a second unit is refused.
    if (!game->hasGameData() || game->coins() < coins || game->gems() < gems) {
        return false;
    }
    game->coins(game->coins() - coins);
    game->gems(game->gems() - gems);
    // Add comes last so that its save includes both new balances.
    Add(1);
    return true;
}

void ConsumableData::Add(int amount) const
{
    FixData();
    ConsumableGameData* entry = Stock();
    if (entry == nullptr) {
        engine::Log::Error("ConsumableData: {} was granted before the game was loaded; it is not recorded",
                           name);
        return;
    }
    entry->amount += amount;
    GameManager::instance()->Save();
}

bool ConsumableData::Use() const
{
    FixData();
    if (ConsumableGameData* entry = Stock(); entry == nullptr || entry->amount <= 0) {
        return false;
    }
    GameManager* game = GameManager::instance();
    game->health(game->health() + health);
    game->fun(game->fun() + fun);
    game->energy(game->energy() + energy);
    game->food(game->food() + food);
    game->hygiene(game->hygiene() + hygiene);
    // Looked up again: the need setters run listeners, which may have touched the stock.
    if (ConsumableGameData* after = Stock()) {
        after->amount -= 1;
    }
    game->Save();
    return true;
}

std::vector<const ConsumableData*> ConsumableData::Owned(ConsumableType kind)
{
    std::vector<const ConsumableData*> owned;
    const DataManager* data = DataManager::instance();
    if (data == nullptr || !data->consumables) {
        return owned;
    }
    for (const ConsumableData& consumable : data->consumables->Get()) {
        // The kind is tested first because Amount creates missing entries; consumables of the
        // other kind get none here.
        if (consumable.type == kind && consumable.Amount() > 0) {
            owned.push_back(&consumable);
        }
    }
    return owned;
}
