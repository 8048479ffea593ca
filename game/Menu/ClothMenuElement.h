// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Scene/Component.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Handle.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "engine/UI/Text.h"

#include <functional>

struct ClothData;

// One row of the clothes screen: the cloth's icon and name and, while the player does not own it, a
// lock over the row and its prices. Whether it is owned is asked once, when the row is set up; the
// screen builds new rows at every open and every search. Built by BuildClothMenuElement.
class ClothMenuElement : public engine::Component {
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

    // `callback` closes the screen once the cloth has been put on.
    void Setup(const ClothData& clothData, Callback callback);

    const ClothData* cloth() const { return item; }
    bool isPurchased() const { return purchased; }
    engine::Image* iconImage() const { return icon.get(); }
    engine::Text* nameText() const { return name.get(); }
    engine::GameObject* lockedFilter() const { return locked.get(); }
    engine::GameObject* coinsPrice() const { return coinsBadge.get(); }
    engine::Text* coinsText() const { return coinsLabel.get(); }
    engine::GameObject* gemsPrice() const { return gemsBadge.get(); }
    engine::Text* gemsText() const { return gemsLabel.get(); }
    engine::Button* actionButton() const { return action.get(); }

private:
    void Click();

    const ClothData* item = nullptr;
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
