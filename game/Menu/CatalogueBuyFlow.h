// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <string>
#include <vector>

struct PurchasableEntityData;

// The click on a row of a catalogue screen, the same for every screen: an owned item is applied at
// once; a priced one is bought after a yes from the player, announced, then applied; a free item the
// player may not use yet does nothing. The game model alone decides whether a purchase goes through.
class CatalogueBuyFlow {
public:
    struct Screen {
        std::string confirmationKey;           // "Message" key of the yes/no question
        std::vector<std::string> achievements; // advanced one step by each purchase, in this order
    };

    // `isPurchased` is the answer the row took when it was set up. `apply` shows the item on the pet or
    // in the house; `done` closes the screen.
    static void Click(const PurchasableEntityData& item, bool isPurchased, const Screen& screen,
                      const std::function<void()>& apply, const std::function<void()>& done);

    // The "Message" key that explains a refused purchase from the wallet as it stands after it.
    static std::string RefusalKey(const PurchasableEntityData& item, int coins, int gems);
};
