// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Core/Subscription.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Handle.h"
#include "engine/UI/Button.h"
#include "engine/UI/Text.h"

// The wallet: coins and gems, and in some menus the unopened gifts, each a badge whose number follows
// GameManager while the object is enabled. The status display and the shop menus each hold one and
// call UpdateResources when they open. The gifts button and text are optional.
class ResourcesScreen : public engine::Component {
public:
    struct Parts {
        engine::Button* coinsButton = nullptr;
        engine::Text* coinsText = nullptr;
        engine::Button* gemsButton = nullptr;
        engine::Text* gemsText = nullptr;
        engine::Button* giftsButton = nullptr;
        engine::Text* giftsText = nullptr;
    };
    void parts(const Parts& value);

    engine::Button* coinsButton() const { return coins.get(); }
    engine::Text* coinsText() const { return coinsLabel.get(); }
    engine::Button* gemsButton() const { return gems.get(); }
    engine::Text* gemsText() const { return gemsLabel.get(); }
    engine::Button* giftsButton() const { return gifts.get(); }
    engine::Text* giftsText() const { return giftsLabel.get(); }

    // Rebinds the badges' buttons and shows the current counts; nothing before the game record exists.
    void UpdateResources();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // Subscribes to the counts this wallet shows (again, replacing the earlier subscriptions).
    void Listen();
    void OnUpdatedCoins(int value);
    void OnUpdatedGems(int value);
    void OnUpdatedGifts(int value);

    engine::Handle<engine::Button> coins;
    engine::Handle<engine::Text> coinsLabel;
    engine::Handle<engine::Button> gems;
    engine::Handle<engine::Text> gemsLabel;
    engine::Handle<engine::Button> gifts;
    engine::Handle<engine::Text> giftsLabel;
    engine::Subscription coinsChanged;
    engine::Subscription gemsChanged;
    engine::Subscription giftsChanged;
};
