// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Scene/Component.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Handle.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "engine/UI/Text.h"

struct ConsumableData;

// One row of the supermarket: a consumable's icon, name, prices and the amount held, with a full-stock
// overlay from fullStock held on. A click asks, then buys one unit; the row refreshes itself and the
// wallet follows the game model. Built by BuildSupermarketMenuElement.
class SupermarketMenuElement : public engine::Component {
public:
    // From this many held on the row shows its full-stock overlay; buying goes on regardless.
    static constexpr int fullStock = 99;

    struct Parts {
        engine::Image* iconImage = nullptr;
        engine::Text* nameText = nullptr;
        engine::GameObject* lockedFilter = nullptr;
        engine::GameObject* coinsPrice = nullptr;
        engine::Text* coinsText = nullptr;
        engine::GameObject* gemsPrice = nullptr;
        engine::Text* gemsText = nullptr;
        engine::Text* amountText = nullptr;
        engine::Button* actionButton = nullptr;
    };
    void parts(const Parts& value);

    void Setup(const ConsumableData& consumableData);

    const ConsumableData* consumable() const { return item; }
    engine::Image* iconImage() const { return icon.get(); }
    engine::Text* nameText() const { return name.get(); }
    engine::GameObject* lockedFilter() const { return locked.get(); }
    engine::GameObject* coinsPrice() const { return coinsBadge.get(); }
    engine::Text* coinsText() const { return coinsLabel.get(); }
    engine::GameObject* gemsPrice() const { return gemsBadge.get(); }
    engine::Text* gemsText() const { return gemsLabel.get(); }
    engine::Text* amountText() const { return amount.get(); }
    engine::Button* actionButton() const { return action.get(); }

private:
    void Click();
    void ChangeAmount(const ConsumableData& consumableData);
    // Tells the tutorial the row was used, whatever the answer: only the tour's rows carry a target.
    void ReportTutorial();

    const ConsumableData* item = nullptr;
    engine::Handle<engine::Image> icon;
    engine::Handle<engine::Text> name;
    engine::Handle<engine::GameObject> locked;
    engine::Handle<engine::GameObject> coinsBadge;
    engine::Handle<engine::Text> coinsLabel;
    engine::Handle<engine::GameObject> gemsBadge;
    engine::Handle<engine::Text> gemsLabel;
    engine::Handle<engine::Text> amount;
    engine::Handle<engine::Button> action;
};
