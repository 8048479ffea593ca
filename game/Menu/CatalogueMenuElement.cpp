// SPDX-License-Identifier: MIT
#include "game/Menu/CatalogueMenuElement.h"

#include "framework/Management/Localization/LocalizationManager.h"
#include "game/Data/PurchasableEntityData.h"

#include <string>

// Keeps the widgets of one row as handles and fills them from an item; each is tested before use,
// so a row may lack some of them. SetupRow stores the item's address, the close callback and the
// ownership answer, which a later Click hands to CatalogueBuyFlow with what the derived row
// supplies through screen() and Applying().
void CatalogueMenuElement::parts(const Parts& value)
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

void CatalogueMenuElement::SetupRow(const PurchasableEntityData& data, std::string_view nameTable,
                                    Callback callback)
{
    // Only the address is kept, so the data has to outlive the row.
    shown = &data;
    done = std::move(callback);
    purchased = data.IsPurchased();
    if (engine::Image* image = icon.get()) {
        image->sprite(data.icon);
    }
    if (engine::Text* text = name.get()) {
        text->text(Orvalis::LocalizationManager::instance()->Translate(nameTable, data.name));
    }
    if (engine::GameObject* filter = locked.get()) {
        filter->SetActive(!purchased);
    }
    if (engine::GameObject* badge = coinsBadge.get()) {
        // With 150 coins and 0 gems only the coin badge shows; an unowned item with both at 0
        // shows the lock and no badge.
        badge->SetActive(!purchased && data.coins > 0);
    }
    if (engine::Text* text = coinsLabel.get()) {
        text->text(std::to_string(data.coins));
    }
    if (engine::GameObject* badge = gemsBadge.get()) {
        badge->SetActive(!purchased && data.gems > 0);
    }
    if (engine::Text* text = gemsLabel.get()) {
        text->text(std::to_string(data.gems));
    }
    if (engine::Button* button = action.get()) {
        const engine::Handle<CatalogueMenuElement> self(this);
        // Without this, a second set-up would make one press run Click twice.
        button->onClick().RemoveAllCodeListeners();
        button->onClick().AddListener([self] {
            if (CatalogueMenuElement* row = self.get()) {
                row->Click();
            }
        });
    }
}

void CatalogueMenuElement::Click()
{
    if (shown == nullptr) {
        return;
    }
    // A copy, because the row may be gone when the flow calls it.
    const Callback close = done;
    CatalogueBuyFlow::Click(*shown, purchased, screen(), Applying(), [close] {
        if (close) {
            close();
        }
    });
}
