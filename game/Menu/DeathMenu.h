// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Scene/Handle.h"
#include "engine/UI/Button.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/Text.h"
#include "framework/Menu/Menu.h"
#include "game/Pet/CharacterDeath.h"

// The screen shown while the pet is dead: revive it for resurrectionPrice gems, or start again from
// level 1 keeping the wallet and everything owned. The pet's death state opens and closes it; it has no
// close button. Built by BuildDeathMenu.
class DeathMenu : public Orvalis::Menu<DeathMenu> {
public:
    // The callback is not used: the screen closes when the pet lives again.
    void Open(Callback callback = {}) override;
    // Starts counting the need simulation from now, so the time spent dead is not drained again, and
    // saves before the fade.
    void Close(Callback callback = {}) override;

    // The death screen as the pet's death state drives it: this menu, looked up at each use.
    static CharacterDeath::DeathScreen DeathScreen();

    struct Parts {
        int resurrectionPrice = 0;
        engine::Text* priceText = nullptr;
        engine::RectTransform* panelTransform = nullptr;
        engine::Button* resurrectButton = nullptr;
        engine::Button* resetButton = nullptr;
    };
    void parts(const Parts& value);

    int resurrectionPrice() const { return price; }
    engine::Button* resurrectButton() const { return resurrect.get(); }
    engine::Button* resetButton() const { return reset.get(); }

private:
    // Nothing happens, and nothing is said, with fewer gems than the price.
    void ReviveSnoffle();
    void ResetSnoffle();

    int price = 0;
    engine::Handle<engine::Text> priceLabel;
    engine::Handle<engine::RectTransform> panel;
    engine::Handle<engine::Button> resurrect;
    engine::Handle<engine::Button> reset;
};
