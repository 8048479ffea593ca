// SPDX-License-Identifier: MIT
#include "game/Menu/CatalogueBuyFlow.h"

#include "framework/Menu/MessageMenu.h"
#include "game/Data/PurchasableEntityData.h"
#include "game/Management/GameManager.h"

// Handles a tap on a catalogue item: an owned one is applied at once, a priced one goes through
// confirmation, purchase and an answer message. apply and done run only for an owned item or after
// the success message has called back.
void CatalogueBuyFlow::Click(const PurchasableEntityData& item, bool isPurchased, const Screen& screen,
                             const std::function<void()>& apply, const std::function<void()>& done)
{
    if (isPurchased) {
        apply();
        done();
        return;
    }
    // An item neither owned nor priced does not react.
    if (item.coins <= 0 && item.gems <= 0) {
        return;
    }
    Orvalis::MessageMenu* message = Orvalis::MessageMenu::instance();
    if (message == nullptr) {
        return;
    }
    // Only the pointer is captured, so the item must outlive the dialogs; screen, apply and done
    // are copied.
    const PurchasableEntityData* bought = &item;
    message->Open(screen.confirmationKey, [bought, screen, apply, done](bool yes) {
        if (!yes) {
            return;
        }
        bought->Purchase([bought, screen, apply, done](bool success) {
            Orvalis::MessageMenu* answer = Orvalis::MessageMenu::instance();
            if (answer == nullptr) {
                return;
            }
            if (!success) {
                GameManager* game = GameManager::instance();
                const int coins = game != nullptr ? game->coins() : 0;
                const int gems = game != nullptr ? game->gems() : 0;
                answer->Open(RefusalKey(*bought, coins, gems), std::function<void()>{});
                return;
            }
            answer->Open("purchase_success", std::function<void()>([screen, apply, done] {
                             for (const std::string& achievement : screen.achievements) {
                                 GameManager::CheckAchievement(achievement, true, 0);
                             }
                             apply();
                             done();
                         }));
        });
    });
}

// Equal to the price is enough: 80 coins for a price of 80 are not short, 79 are.
std::string CatalogueBuyFlow::RefusalKey(const PurchasableEntityData& item, int coins, int gems)
{
    const bool coinsShort = coins < item.coins;
    const bool gemsShort = gems < item.gems;
    if (coinsShort && gemsShort) {
        return "purchase_error_both";
    }
    if (coinsShort) {
        return "purchase_error_coins";
    }
    if (gemsShort) {
        return "purchase_error_gems";
    }
    // Reached when the balance covers both prices and the purchase failed all the same.
    return "purchase_error";
}
