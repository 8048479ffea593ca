// SPDX-License-Identifier: MIT
#include "game/Menu/SupermarketMenuElement.h"

#include "framework/Management/Localization/LocalizationManager.h"
#include "framework/Menu/MessageMenu.h"
#include "game/Data/ConsumableData.h"
#include "game/Management/GameManager.h"
#include "game/Menu/CatalogueBuyFlow.h"
#include "game/Tutorial/TutorialObject.h"

#include <functional>
#include <string>

void SupermarketMenuElement::parts(const Parts& value)
{
    icon = value.iconImage;
    name = value.nameText;
    locked = value.lockedFilter;
    coinsBadge = value.coinsPrice;
    coinsLabel = value.coinsText;
    gemsBadge = value.gemsPrice;
    gemsLabel = value.gemsText;
    amount = value.amountText;
    action = value.actionButton;
}

void SupermarketMenuElement::Setup(const ConsumableData& consumableData)
{
    item = &consumableData;
    if (engine::Image* image = icon.get()) {
        image->sprite(consumableData.icon);
    }
    if (engine::Text* text = name.get()) {
        text->text(Orvalis::LocalizationManager::instance()->Translate("Consumable", consumableData.name));
    }
    if (engine::GameObject* badge = coinsBadge.get()) {
        badge->SetActive(consumableData.coins > 0);
    }
    if (engine::Text* text = coinsLabel.get()) {
        text->text(std::to_string(consumableData.coins));
    }
    if (engine::GameObject* badge = gemsBadge.get()) {
        badge->SetActive(consumableData.gems > 0);
    }
    if (engine::Text* text = gemsLabel.get()) {
        text->text(std::to_string(consumableData.gems));
    }
    ChangeAmount(consumableData);
    if (engine::Button* button = action.get()) {
        const engine::Handle<SupermarketMenuElement> self(this);
        button->onClick().RemoveAllCodeListeners();
        button->onClick().AddListener([self] {
            if (SupermarketMenuElement* row = self.get()) {
                row->Click();
            }
        });
    }
}

void SupermarketMenuElement::ChangeAmount(const ConsumableData& consumableData)
{
    const int held = consumableData.Amount();
    if (engine::Text* text = amount.get()) {
        text->text(std::to_string(held));
    }
    if (engine::GameObject* filter = locked.get()) {
        filter->SetActive(held >= fullStock);
    }
}

void SupermarketMenuElement::Click()
{
    Orvalis::MessageMenu* message = Orvalis::MessageMenu::instance();
    if (item == nullptr || message == nullptr) {
        return;
    }
    const engine::Handle<SupermarketMenuElement> self(this);
    message->Open(
        "purchase_consumable", std::function<void(bool)>([self](bool yes) {
            SupermarketMenuElement* row = self.get();
            if (row == nullptr) {
                return;
            }
            if (!yes) {
                row->ReportTutorial();
                return;
            }
            const ConsumableData& bought = *row->item;
            if (bought.Buy()) {
                row->ChangeAmount(bought);
                row->ReportTutorial();
                return;
            }
            const GameManager* game = GameManager::instance();
            if (!game->hasGameData()) {
                return;
            }
            const std::string refusal = CatalogueBuyFlow::RefusalKey(bought, game->coins(), game->gems());
            Orvalis::MessageMenu::instance()->Open(refusal, std::function<void()>([self] {
                                                       if (SupermarketMenuElement* refused = self.get()) {
                                                           refused->ReportTutorial();
                                                       }
                                                   }));
        }));
}

void SupermarketMenuElement::ReportTutorial()
{
    if (auto* target = gameObject()->GetComponent<TutorialObject>()) {
        target->Interact(0);
    }
}
