// SPDX-License-Identifier: MIT
#include "game/Menu/DeathMenu.h"

#include "base/Log.h"
#include "engine/UI/LayoutRebuilder.h"
#include "framework/Menu/LocalizedText.h"
#include "framework/Menu/MessageMenu.h"
#include "game/Management/GameManager.h"
#include "game/Management/LevelManager.h"
#include "game/Management/TimeManager.h"

#include <functional>
#include <string>

namespace {

// Health last: the pet stays dead through the first four, and the health change is what brings it back
// and closes the screen.
void FillNeeds(GameManager& game)
{
    game.food(game.maxFood());
    game.energy(game.maxEnergy());
    game.fun(game.maxFun());
    game.hygiene(game.maxHygiene());
    game.health(game.maxHealth());
}

} // namespace

// With no menu instance the first function answers that the screen is closed, and the other two do
// nothing.
CharacterDeath::DeathScreen DeathMenu::DeathScreen()
{
    return {[] { return instance() != nullptr && instance()->isOpen(); },
            [] {
                if (DeathMenu* menu = instance()) {
                    menu->Open();
                }
            },
            [] {
                if (DeathMenu* menu = instance()) {
                    menu->Close();
                }
            }};
}

void DeathMenu::parts(const Parts& value)
{
    price = value.resurrectionPrice;
    priceLabel = value.priceText;
    panel = value.panelTransform;
    resurrect = value.resurrectButton;
    reset = value.resetButton;
}

void DeathMenu::Open(Callback)
{
    if (isOpen()) {
        return;
    }
    Orvalis::LocalizedText::RefreshUnder(gameObject());
    if (engine::Text* text = priceLabel.get()) {
        text->text(std::to_string(price));
    }
    const engine::Handle<DeathMenu> self(this);
    if (engine::Button* button = resurrect.get()) {
        // A listener left from an earlier death would make one press pay twice: at a price of 5
        // with 12 gems, 2 would remain instead of 7.
        button->onClick().RemoveAllCodeListeners();
        button->onClick().AddListener([self] {
            if (DeathMenu* menu = self.get()) {
                menu->ReviveSnoffle();
            }
        });
    }
    if (engine::Button* button = reset.get()) {
        button->onClick().RemoveAllCodeListeners();
        button->onClick().AddListener([self] {
            Orvalis::MessageMenu* message = Orvalis::MessageMenu::instance();
            if (message == nullptr) {
                return;
            }
            // The question is answered later, so the menu is looked up again through its handle,
            // and only a yes resets the pet.
            message->Open("dialogue_newGame", std::function<void(bool)>([self](bool yes) {
                              if (DeathMenu* menu = self.get(); menu != nullptr && yes) {
                                  menu->ResetSnoffle();
                              }
                          }));
        });
    }
    // Done after the texts are set, so that the panel is laid out around their new sizes.
    if (engine::RectTransform* box = panel.get()) {
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(box);
    }
    Menu::Open();
}

void DeathMenu::Close(Callback callback)
{
    if (!isOpen()) {
        return;
    }
    if (GameManager* game = GameManager::instance(); game->hasGameData()) {
        // The time is reset before the save, so the record is written after the reset.
        TimeManager::instance()->ResetTime();
        game->Save();
    }
    Menu::Close(std::move(callback));
}

void DeathMenu::ReviveSnoffle()
{
    GameManager* game = GameManager::instance();
    // Having exactly the price is enough: 10 gems at a price of 10 go through and leave 0.
    if (!game->hasGameData() || game->gems() < price) {
        return;
    }
    engine::Log::Info("DeathMenu: the pet is revived for {} gems", price);
    // Paid before FillNeeds, because the health change there closes the screen and Close saves:
    // the saved record must already hold the lower gem count.
    game->gems(game->gems() - price);
    FillNeeds(*game);
}

void DeathMenu::ResetSnoffle()
{
    GameManager* game = GameManager::instance();
    if (!game->hasGameData()) {
        return;
    }
    engine::Log::Info("DeathMenu: the pet starts again from level 1");
    // The level goes first so that FillNeeds reads the maximums as they stand after the reset.
    LevelManager::instance()->ResetLevel();
    FillNeeds(*game);
}
