// SPDX-License-Identifier: MIT
#include "game/Menu/ClothMenuElement.h"

#include "framework/Management/Localization/LocalizationManager.h"
#include "game/Data/ClothData.h"
#include "game/Management/GameManager.h"
#include "game/Menu/CatalogueBuyFlow.h"
#include "game/Pet/Character.h"
#include "game/Pet/CharacterBody.h"

#include <string>

void ClothMenuElement::parts(const Parts& value)
{
    icon = value.iconImage;
    name = value.nameText;
    locked = value.lockedFilter;
    coinsBadge = value.coinsPrice;
    coinsLabel = value.coinsText;
    gemsBadge = value.gemsPrice;
    gemsLabel = value.gemsText;
    action = value.actionButton;
}

void ClothMenuElement::Setup(const ClothData& clothData, Callback callback)
{
    item = &clothData;
    done = std::move(callback);
    purchased = clothData.IsPurchased();
    if (engine::Image* image = icon.get()) {
        image->sprite(clothData.icon);
    }
    if (engine::Text* text = name.get()) {
        text->text(Orvalis::LocalizationManager::instance()->Translate("Cloth", clothData.name));
    }
    if (engine::GameObject* filter = locked.get()) {
        filter->SetActive(!purchased);
    }
    if (engine::GameObject* badge = coinsBadge.get()) {
        badge->SetActive(!purchased && clothData.coins > 0);
    }
    if (engine::Text* text = coinsLabel.get()) {
        text->text(std::to_string(clothData.coins));
    }
    if (engine::GameObject* badge = gemsBadge.get()) {
        badge->SetActive(!purchased && clothData.gems > 0);
    }
    if (engine::Text* text = gemsLabel.get()) {
        text->text(std::to_string(clothData.gems));
    }
    if (engine::Button* button = action.get()) {
        const engine::Handle<ClothMenuElement> self(this);
        button->onClick().RemoveAllCodeListeners();
        button->onClick().AddListener([self] {
            if (ClothMenuElement* row = self.get()) {
                row->Click();
            }
        });
    }
}

void ClothMenuElement::Click()
{
    if (item == nullptr) {
        return;
    }
    static const CatalogueBuyFlow::Screen screen{
        "purchase_cloth", {"achievement_cloth_1", "achievement_cloth_2", "achievement_cloth_3"}};
    const ClothData* cloth = item;
    const Callback close = done;
    CatalogueBuyFlow::Click(
        *cloth, purchased, screen,
        [cloth] {
            if (Character* pet = Character::instance(); pet != nullptr && pet->body() != nullptr) {
                pet->body()->SetCloth(cloth);
            }
            if (GameManager* game = GameManager::instance()) {
                game->Save();
            }
        },
        [close] {
            if (close) {
                close();
            }
        });
}
