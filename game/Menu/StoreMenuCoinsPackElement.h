// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Scene/Component.h"
#include "engine/Scene/Handle.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "engine/UI/Text.h"

#include <functional>

struct CoinsPackData;

// One cell of the coin store: the pack's icon, its name (which says how many coins it gives) and its
// price in gems. The store builds new cells at every update. Built by BuildStoreMenuCoinsPackElement.
class StoreMenuCoinsPackElement : public engine::Component {
public:
    using Callback = std::function<void()>;

    struct Parts {
        engine::Image* iconImage = nullptr;
        engine::Text* nameText = nullptr;
        engine::Text* priceText = nullptr;
        engine::Button* actionButton = nullptr;
    };
    void parts(const Parts& value);

    // A click on the cell runs `action`.
    void Setup(const CoinsPackData& coinsPack, Callback action);

    const CoinsPackData* coinsPack() const { return pack; }
    engine::Image* iconImage() const { return icon.get(); }
    engine::Text* nameText() const { return name.get(); }
    engine::Text* priceText() const { return price.get(); }
    engine::Button* actionButton() const { return button.get(); }

private:
    const CoinsPackData* pack = nullptr;
    engine::Handle<engine::Image> icon;
    engine::Handle<engine::Text> name;
    engine::Handle<engine::Text> price;
    engine::Handle<engine::Button> button;
};
