// SPDX-License-Identifier: MIT
#include "game/Data/PurchasableEntityData.h"

#include "base/Log.h"
#include "game/Data/PurchasableEntityAsset.h"
#include "game/Management/GameManager.h"
#include "game/Management/LevelManager.h"

#include <algorithm>

namespace {

// A requirement of zero or less never blocks, and testing it first keeps the cast from turning a
// negative level into a huge unsigned one.
bool BelowLevel(int required)
{
    return required > 0 && LevelManager::instance()->level() < static_cast<unsigned>(required);
}

} // namespace

PurchasableEntityData::PurchasableEntityData(const PurchasableEntityAsset& asset)
    : Orvalis::UnlockableEntityData(asset), level(asset.level), coins(asset.coins), gems(asset.gems)
{
}

bool PurchasableEntityData::IsPurchased() const
{
    if (!IsUnlocked() || BelowLevel(level)) {
        return false;
    }
    // An item without a price needs no purchase record, so this answers before the saved game is
    // consulted.
    if (coins <= 0 && gems <= 0) {
        return true;
    }
    GameManager* game = GameManager::instance();
    if (!game->hasGameData()) {
        return false;
    }
    const auto& purchases = game->gameData().purchases;
    return std::any_of(purchases.begin(), purchases.end(),
                       [this](const PurchaseGameData& purchase) { return purchase.name == name; });
}

void PurchasableEntityData::Purchase(PurchaseCallback callback) const
{
    // The hasGameData() test stands first and short-circuits, so the balances are not compared
    // without a loaded game. A balance equal to the price is enough.
    GameManager* game = GameManager::instance();
    // A locked item is refused too: bought while locked it would take the prices again at every try
    // and still not be usable until its achievement completes.
    const bool refused = !game->hasGameData() || IsPurchased() || !IsUnlocked() || BelowLevel(level) ||
                         game->coins() < coins || game->gems() < gems;
    if (refused) {
        if (callback) {
            callback(false);
        }
        return;
    }
    // Both prices are charged together: 100 coins and 5 gems against prices of 30 and 2 leave 70
    // and 3.
    game->coins(game->coins() - coins);
    game->gems(game->gems() - gems);
    // Runs after both deductions, so the save it asks for follows the new balances, and before the
    // callback, so the item is already recorded when the caller hears of it.
    Add();
    if (callback) {
        callback(true);
    }
}

void PurchasableEntityData::Add() const
{
    GameManager* game = GameManager::instance();
    if (!game->hasGameData()) {
        engine::Log::Error(
            "PurchasableEntityData: {} was granted before the game was loaded; it is not recorded", name);
        return;
    }
    game->gameData().purchases.emplace_back(name);
    game->Save();
}
