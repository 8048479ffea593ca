// SPDX-License-Identifier: MIT
#include "game/Menu/StoreMenuCoinsPackElement.h"

#include "framework/Management/Localization/LocalizationManager.h"
#include "game/Data/CoinsPackData.h"

#include <string>

void StoreMenuCoinsPackElement::parts(const Parts& value)
{
    icon = value.iconImage;
    name = value.nameText;
    price = value.priceText;
    button = value.actionButton;
}

void StoreMenuCoinsPackElement::Setup(const CoinsPackData& coinsPack, Callback action)
{
    pack = &coinsPack;
    if (engine::Image* image = icon.get()) {
        image->sprite(coinsPack.icon);
    }
    if (engine::Text* text = name.get()) {
        text->text(Orvalis::LocalizationManager::instance()->Translate("Purchase", coinsPack.name));
    }
    if (engine::Text* text = price.get()) {
        text->text(std::to_string(coinsPack.price));
    }
    if (engine::Button* cell = button.get()) {
        cell->onClick().RemoveAllCodeListeners();
        cell->onClick().AddListener(std::move(action));
    }
}
