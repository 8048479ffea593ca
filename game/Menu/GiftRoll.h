// SPDX-License-Identifier: MIT
#pragma once

#include "game/Data/EventType.h"

#include <string_view>

struct ConsumableData;
struct PurchasableEntityData;

// What one gift holds.
struct GiftReward {
    enum class Kind { Coins, Gems, Consumable, Item };

    Kind kind = Kind::Coins;
    int amount = 0;
    const ConsumableData* consumable = nullptr;  // with Kind::Consumable
    const PurchasableEntityData* item = nullptr; // with Kind::Item
};

// The roll that decides what a gift holds: a draw r of 0..9999 weighs four tiers (an item 501 of the
// 10000, gems 1500, a consumable 2000, coins 5999), the count of gifts opened before lifts the early
// ones to better tiers, and during Christmas its two items come first. Draws come from engine::Random
// in a fixed order, so a seeded generator gives the same gifts.
class GiftRoll {
public:
    enum class Tier { Item, Gems, Consumable, Coins };

    static constexpr std::string_view christmasHat = "complement_christmas_hat";
    static constexpr std::string_view christmasTree = "activity_christmasTree";
    // What the item tier pays when every item is usable or granted already.
    static constexpr int gemsInsteadOfItem = 5;

    // The tier of a draw r for the gift opened after `opened` earlier ones.
    static Tier TierFor(int r, int opened);

    // Draws the reward of the gift opened after `opened` earlier ones; grants nothing. Items the player
    // was granted before but cannot use yet (locked by level or achievement) are not drawn again.
    static GiftReward Draw(int opened, EventType event);
    // Adds the reward to the game record (items and consumables save at once).
    static void Grant(const GiftReward& reward);
};
