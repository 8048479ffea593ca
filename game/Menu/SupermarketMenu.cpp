// SPDX-License-Identifier: MIT
#include "game/Menu/SupermarketMenu.h"

#include "engine/UI/LayoutRebuilder.h"
#include "framework/Management/Localization/LocalizationManager.h"
#include "framework/Menu/LocalizedText.h"
#include "game/Data/ConsumableData.h"
#include "game/Management/DataManager.h"
#include "game/Menu/SupermarketMenuElement.h"
#include "game/Tutorial/TutorialManager.h"
#include "game/Tutorial/TutorialObject.h"

void SupermarketMenu::parts(const Parts& value)
{
    title = value.nameText;
    resources = value.resourcesScreen;
    holder = value.elementHolder;
    reference = value.elementReference;
    close = value.closeButton;
}

void SupermarketMenu::Open(Callback callback)
{
    if (isOpen()) {
        return;
    }
    Orvalis::LocalizedText::RefreshUnder(gameObject());
    if (engine::Text* text = title.get()) {
        text->text(Orvalis::LocalizationManager::instance()->Translate("Menu", "menu_supermarket"));
    }
    if (ResourcesScreen* wallet = resources.get()) {
        wallet->UpdateResources();
    }
    TutorialManager* tutorial = TutorialManager::instance();
    BuildRows(tutorial->TargetStep(foodTarget), tutorial->TargetStep(soapTarget));
    if (engine::RectTransform* list = holder.get()) {
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(list);
    }
    if (engine::Button* button = close.get()) {
        const std::string closeStep = tutorial->TargetStep(closeTarget);
        if (!closeStep.empty() && button->gameObject()->GetComponent<TutorialObject>() == nullptr) {
            button->gameObject()->AddComponent<TutorialObject>()->Setup(closeStep,
                                                                        TutorialObject::Type::Interface);
        }
        const engine::Handle<SupermarketMenu> self(this);
        const engine::Handle<engine::Button> closing(button);
        button->onClick().RemoveAllCodeListeners();
        button->onClick().AddListener([self, closing, callback = std::move(callback)] {
            SupermarketMenu* menu = self.get();
            if (menu == nullptr) {
                return;
            }
            menu->Close([callback] {
                if (callback) {
                    callback();
                }
            });
            if (engine::Button* pressed = closing.get()) {
                if (auto* target = pressed->gameObject()->GetComponent<TutorialObject>()) {
                    target->Interact(0);
                }
            }
        });
    }
    Menu::Open();
}

void SupermarketMenu::BuildRows(const std::string& foodStep, const std::string& soapStep)
{
    if (elementContent) {
        elementContent->Clear();
    }
    elementContent.emplace(holder.get(), reference);
    const DataManager* data = DataManager::instance();
    if (data == nullptr || !data->consumables) {
        return;
    }
    bool foodTagged = false;
    bool soapTagged = false;
    for (const ConsumableData& consumable : data->consumables->Get()) {
        engine::GameObject* row = elementContent->Create();
        auto* element = row != nullptr ? row->GetComponent<SupermarketMenuElement>() : nullptr;
        if (element == nullptr) {
            continue;
        }
        element->Setup(consumable);
        // New rows at every open, so new targets: the tutorial registers each as it is enabled.
        bool& tagged = consumable.type == ConsumableType::Food ? foodTagged : soapTagged;
        const std::string& step = consumable.type == ConsumableType::Food ? foodStep : soapStep;
        if (!tagged) {
            tagged = true;
            if (!step.empty()) {
                row->AddComponent<TutorialObject>()->Setup(step, TutorialObject::Type::Interface);
            }
        }
    }
}

std::vector<SupermarketMenuElement*> SupermarketMenu::elements() const
{
    return elementContent ? elementContent->GetComponents<SupermarketMenuElement>()
                          : std::vector<SupermarketMenuElement*>{};
}
