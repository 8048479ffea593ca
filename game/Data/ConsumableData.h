// SPDX-License-Identifier: MIT
#pragma once

#include <vector>

#include "game/Data/ConsumableType.h"
#include "game/Data/PurchasableEntityData.h"

struct ConsumableAsset;
struct ConsumableGameData;

// A consumable's record: the need changes one unit makes.
struct ConsumableData : PurchasableEntityData {
    explicit ConsumableData(const ConsumableAsset& asset);

    // Units in stock; creates the stock entry at 0 on first touch.
    int Amount() const;
    // Buys one unit with the game record's coins and gems; false, changing nothing, when either price is
    // not met. The supermarket sells whatever the level and the lock.
    bool Buy() const;
    // Adds units to the stock and asks a save.
    void Add(int amount) const;
    // Spends one unit on the pet: each need changes through GameManager's clamping setters, then the
    // stock goes down by one and a save is asked. False, changing nothing, with no unit in stock.
    bool Use() const;
    // The consumables of `kind` with units in stock, in catalogue order; empty before the catalogue loads.
    static std::vector<const ConsumableData*> Owned(ConsumableType kind);
    // Makes sure the stock entry exists (at 0); saves nothing.
    void FixData() const;

    ConsumableType type = ConsumableType::Food;
    int health = 0;
    int fun = 0;
    int energy = 0;
    int food = 0;
    int hygiene = 0;

private:
    // The stock entry, made by FixData; null while no game is loaded.
    ConsumableGameData* Stock() const;
};
