// SPDX-License-Identifier: MIT
#pragma once

#include "framework/Base/UnlockableEntityData.h"

#include <functional>

struct PurchasableEntityAsset;

// The run-time record of every buyable catalogue item, owned by DataManager's catalogues.
struct PurchasableEntityData : Orvalis::UnlockableEntityData {
    using PurchaseCallback = std::function<void(bool)>;

    // Usable by the player: unlocked, within the player's level, and free or bought.
    bool IsPurchased() const;
    // Buys the item with the game record's coins and gems; the callback (may be empty) hears true when
    // it was bought. Refused, changing nothing, when the item is usable already, still locked by its
    // achievement, above the player's level, or either price is not met.
    void Purchase(PurchaseCallback callback) const;
    // Records the item as owned and asks a save: after a purchase, and to grant it. A second grant
    // records the name again; ownership is unchanged.
    void Add() const;

    int level = 0; // the player level required
    int coins = 0; // 0 means no price in coins
    int gems = 0;  // 0 means no price in gems

protected:
    explicit PurchasableEntityData(const PurchasableEntityAsset& asset);
};
