// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Scene/Handle.h"
#include "engine/Scene/Template.h"
#include "engine/UI/Button.h"
#include "engine/UI/RectTransform.h"
#include "framework/Menu/Content.h"
#include "framework/Menu/Menu.h"
#include "game/Menu/ResourcesScreen.h"

#include <optional>
#include <vector>

struct CoinsPackData;
class StoreMenuCoinsPackElement;

// The coin store: a grid of coin packs, each a fixed number of coins for a fixed number of gems. Opened
// by the status display's store button and by the wallet's badges; rebuilt at every open and after
// every exchange. Built by BuildStoreMenu.
class StoreMenu : public Orvalis::Menu<StoreMenu> {
public:
    // How much narrower than the screen the three columns of cells are, together, in canvas units.
    static constexpr float gridMargin = 120.0f;
    static constexpr int gridColumns = 3;

    // Rebuilds the screen, then opens it; `callback` runs when the opening fade has ended.
    void Open(Callback callback = {}) override;

    // The click on a pack's cell: asks, then trades the pack's price in gems for its coins behind the
    // busy overlay. The gems are counted again when they are taken, since the wallet may have changed
    // while the question was up; too few then refuses as at the click, and nothing changes.
    void BuyCoinsPack(const CoinsPackData& pack);

    struct Parts {
        engine::Button* closeButton = nullptr;
        engine::RectTransform* awningHolder = nullptr;
        ResourcesScreen* resourcesScreen = nullptr;
        engine::RectTransform* coinsHolder = nullptr;
        engine::Template coinsReference;
    };
    void parts(const Parts& value);

    engine::Button* closeButton() const { return close.get(); }
    engine::RectTransform* coinsHolder() const { return holder.get(); }
    // The cells of the latest update, in the order shown.
    std::vector<StoreMenuCoinsPackElement*> elements() const;

private:
    void UpdateMenu();
    void Exchange(const CoinsPackData& pack);

    engine::Handle<engine::Button> close;
    engine::Handle<engine::RectTransform> awning;
    engine::Handle<ResourcesScreen> resources;
    engine::Handle<engine::RectTransform> holder;
    engine::Template reference;
    std::optional<Orvalis::Content> coinsContent;
};
