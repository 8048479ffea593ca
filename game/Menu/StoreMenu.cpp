// SPDX-License-Identifier: MIT
#include "game/Menu/StoreMenu.h"

#include "base/Log.h"
#include "engine/UI/GridLayoutGroup.h"
#include "engine/UI/LayoutRebuilder.h"
#include "framework/Menu/LoadingMenu.h"
#include "framework/Menu/LocalizedText.h"
#include "framework/Menu/MessageMenu.h"
#include "game/Data/CoinsPackData.h"
#include "game/Management/DataManager.h"
#include "game/Management/GameManager.h"
#include "game/Menu/StoreMenuCoinsPackElement.h"

#include <functional>

namespace {

// Fills the coin store and carries out its trades. Each open, and each completed exchange, runs
// UpdateMenu, which renews the wallet, the pack cells and the button listeners. A tap on a cell
// goes through BuyCoinsPack, a yes or no question and the busy overlay to Exchange, the one place
// here where gems and coins change. These steps run in later callbacks, so they hold the menu by
// handle and do nothing to it once it is gone.
constexpr const char* shortOfGems = "purchase_error_gems";

void RefuseForGems()
{
    if (Orvalis::MessageMenu* message = Orvalis::MessageMenu::instance()) {
        message->Open(shortOfGems, std::function<void()>{});
    }
}

} // namespace

void StoreMenu::parts(const Parts& value)
{
    close = value.closeButton;
    awning = value.awningHolder;
    resources = value.resourcesScreen;
    holder = value.coinsHolder;
    reference = value.coinsReference;
}

void StoreMenu::Open(Callback callback)
{
    // A second call while open is dropped whole: nothing is rebuilt and its callback never runs.
    if (isOpen()) {
        return;
    }
    Orvalis::LocalizedText::RefreshUnder(gameObject());
    UpdateMenu();
    Menu::Open(std::move(callback));
}

void StoreMenu::UpdateMenu()
{
    if (engine::RectTransform* header = awning.get()) {
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(header);
    }
    if (ResourcesScreen* wallet = resources.get()) {
        wallet->UpdateResources();
    }
    // The old cells are cleared before the Content that made them is replaced; on the first update
    // there is none yet.
    if (coinsContent) {
        coinsContent->Clear();
    }
    engine::RectTransform* grid = holder.get();
    coinsContent.emplace(grid, reference);
    const engine::Handle<StoreMenu> self(this);
    if (const DataManager* data = DataManager::instance(); data != nullptr && data->coinsPacks) {
        // The catalogue is sorted by name already.
        for (const CoinsPackData& pack : data->coinsPacks->Get()) {
            engine::GameObject* cell = coinsContent->Create();
            if (auto* element = cell != nullptr ? cell->GetComponent<StoreMenuCoinsPackElement>() : nullptr) {
                // The click keeps a pointer to the pack, not a copy, so the catalogue entry must
                // stay in place as long as the cell can be tapped.
                const CoinsPackData* bought = &pack;
                element->Setup(pack, [self, bought] {
                    if (StoreMenu* store = self.get()) {
                        store->BuyCoinsPack(*bought);
                    }
                });
            }
        }
    }
    if (grid != nullptr) {
        if (auto* layout = grid->gameObject()->GetComponent<engine::GridLayoutGroup>()) {
            // On a screen 1080 wide each cell gets (1080 - 120) / 3 = 320 units; the height is
            // left as the template has it.
            const float width =
                (rectTransform()->rect().width - gridMargin) / static_cast<float>(gridColumns);
            layout->cellSize({width, layout->cellSize().y});
        }
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(grid);
    }
    if (engine::Button* button = close.get()) {
        // UpdateMenu runs many times on the same button, so without this the close listeners would
        // pile up.
        button->onClick().RemoveAllCodeListeners();
        button->onClick().AddListener([self] {
            if (StoreMenu* store = self.get()) {
                store->Close();
            }
        });
    }
}

void StoreMenu::BuyCoinsPack(const CoinsPackData& pack)
{
    GameManager* game = GameManager::instance();
    if (game == nullptr || !game->hasGameData()) {
        return;
    }
    // A price equal to the gems held is accepted: 10 gems buy a pack for 10, 9 do not.
    if (game->gems() < pack.price) {
        RefuseForGems();
        return;
    }
    Orvalis::MessageMenu* message = Orvalis::MessageMenu::instance();
    // Without a message menu the player can't be asked, so nothing is traded.
    if (message == nullptr) {
        return;
    }
    const engine::Handle<StoreMenu> self(this);
    const CoinsPackData* bought = &pack;
    message->Open("purchase_coinsPack", std::function<void(bool)>([self, bought](bool yes) {
                      StoreMenu* store = self.get();
                      if (!yes || store == nullptr) {
                          return;
                      }
                      Orvalis::LoadingMenu* overlay = Orvalis::LoadingMenu::instance();
                      // An overlay that is up already (or fading out) would never call back, and the
                      // player's yes would be lost: the trade then happens at once, under that overlay.
                      if (overlay == nullptr || overlay->isOpen()) {
                          store->Exchange(*bought);
                          return;
                      }
                      overlay->Open([self, bought] {
                          if (StoreMenu* opened = self.get()) {
                              opened->Exchange(*bought);
                          }
                          // The overlay is closed even when the store has gone meanwhile, or it
                          // would stay up and block the screen.
                          if (Orvalis::LoadingMenu* shown = Orvalis::LoadingMenu::instance()) {
                              shown->Close();
                          }
                      });
                  }));
}

void StoreMenu::Exchange(const CoinsPackData& pack)
{
    GameManager* game = GameManager::instance();
    if (!game->hasGameData()) {
        return;
    }
    if (game->gems() < pack.price) {
        engine::Log::Info("StoreMenu: {} refused, the gems went below its price before the exchange",
                          pack.name);
        RefuseForGems();
        return;
    }
    // With 12 gems and 100 coins, a pack of 500 coins for 10 gems leaves 2 and 600. Both amounts
    // are set before the save, so it can't record half a trade.
    game->gems(game->gems() - pack.price);
    game->coins(game->coins() + pack.coins);
    game->Save();
    engine::Log::Info("StoreMenu: {} bought, {} coins for {} gems", pack.name, pack.coins, pack.price);
    UpdateMenu();
}

std::vector<StoreMenuCoinsPackElement*> StoreMenu::elements() const
{
    // Before the first update there is no content, and the list is empty.
    return coinsContent ? coinsContent->GetComponents<StoreMenuCoinsPackElement>()
                        : std::vector<StoreMenuCoinsPackElement*>{};
}
