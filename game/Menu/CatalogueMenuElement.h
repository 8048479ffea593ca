// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Scene/Component.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Handle.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "engine/UI/Text.h"
#include "game/Menu/CatalogueBuyFlow.h"

#include <functional>
#include <string_view>

struct PurchasableEntityData;

// What every row of a catalogue screen shows and does: the item's icon and translated name and, while
// the player does not own it, a lock over the row and its prices; a click applies, or buys and then
// applies, through CatalogueBuyFlow. Whether the item is owned is asked once, at set-up: the screens
// build new rows at every open. Each screen's row derives from it and says how its item is applied.
class CatalogueMenuElement : public engine::Component {
public:
    using Callback = std::function<void()>;

    struct Parts {
        engine::Image* iconImage = nullptr;
        engine::Text* nameText = nullptr;
        engine::GameObject* lockedFilter = nullptr;
        engine::GameObject* coinsPrice = nullptr;
        engine::Text* coinsText = nullptr;
        engine::GameObject* gemsPrice = nullptr;
        engine::Text* gemsText = nullptr;
        engine::Button* actionButton = nullptr;
    };
    void parts(const Parts& value);

    const PurchasableEntityData* item() const { return shown; }
    bool isPurchased() const { return purchased; }
    engine::Image* iconImage() const { return icon.get(); }
    engine::Text* nameText() const { return name.get(); }
    engine::GameObject* lockedFilter() const { return locked.get(); }
    engine::GameObject* coinsPrice() const { return coinsBadge.get(); }
    engine::Text* coinsText() const { return coinsLabel.get(); }
    engine::GameObject* gemsPrice() const { return gemsBadge.get(); }
    engine::Text* gemsText() const { return gemsLabel.get(); }
    engine::Button* actionButton() const { return action.get(); }

protected:
    // Shows `data` with its name from the string table `nameTable`; `callback` closes the screen once
    // the item has been applied.
    void SetupRow(const PurchasableEntityData& data, std::string_view nameTable, Callback callback);

    // The screen's confirmation question and the achievements its purchases advance.
    virtual const CatalogueBuyFlow::Screen& screen() const = 0;
    // What puts the item on the pet or in the house and saves it. It holds what it needs itself: it
    // runs after the purchase dialogs, when the row may already have been rebuilt away.
    virtual Callback Applying() const = 0;

private:
    void Click();

    const PurchasableEntityData* shown = nullptr;
    Callback done;
    bool purchased = false;
    engine::Handle<engine::Image> icon;
    engine::Handle<engine::Text> name;
    engine::Handle<engine::GameObject> locked;
    engine::Handle<engine::GameObject> coinsBadge;
    engine::Handle<engine::Text> coinsLabel;
    engine::Handle<engine::GameObject> gemsBadge;
    engine::Handle<engine::Text> gemsLabel;
    engine::Handle<engine::Button> action;
};
