// SPDX-License-Identifier: MIT
#include "game/Menu/ClothMenu.h"

#include "engine/Platform/Culture.h"
#include "engine/UI/LayoutRebuilder.h"
#include "framework/Management/Localization/LocalizationManager.h"
#include "framework/Menu/LocalizedText.h"
#include "game/Data/ClothData.h"
#include "game/Management/DataManager.h"
#include "game/Menu/ClothMenuElement.h"
#include "game/Tutorial/TutorialManager.h"

#include <algorithm>

void ClothMenu::parts(const Parts& value)
{
    title = value.nameText;
    resources = value.resourcesScreen;
    holder = value.elementHolder;
    reference = value.elementReference;
    searchField = value.searchTextField;
    filters = value.clothSearchButtons;
    close = value.closeButton;
    if (engine::InputField* field = searchField.get()) {
        const engine::Handle<ClothMenu> self(this);
        field->onValueChanged().AddListener([self](const std::string&) {
            if (ClothMenu* menu = self.get()) {
                menu->Search();
            }
        });
    }
}

void ClothMenu::Open(Callback callback)
{
    closingCallback = std::move(callback);
    Orvalis::LocalizedText::RefreshUnder(gameObject());
    if (engine::Text* text = title.get()) {
        text->text(Orvalis::LocalizationManager::instance()->Translate("Menu", "ClothMenu"));
    }
    if (ResourcesScreen* wallet = resources.get()) {
        wallet->UpdateResources();
    }
    Search();
    if (engine::RectTransform* list = holder.get()) {
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(list);
    }
    const engine::Handle<ClothMenu> self(this);
    for (std::size_t i = 0; i < filters.size(); ++i) {
        if (engine::Button* button = filters[i].button.get()) {
            button->onClick().RemoveAllCodeListeners();
            button->onClick().AddListener([self, i] {
                if (ClothMenu* menu = self.get()) {
                    menu->ActivateButton(menu->filters[i]);
                }
            });
        }
    }
    if (engine::Button* button = close.get()) {
        button->onClick().RemoveAllCodeListeners();
        button->onClick().AddListener([self] {
            if (ClothMenu* menu = self.get()) {
                menu->CloseAndCallBack();
            }
        });
    }
    Menu::Open();
}

void ClothMenu::Close(Callback callback)
{
    Menu::Close(std::move(callback));
    if (TutorialManager* tutorial = TutorialManager::instance()) {
        tutorial->LoadTutorial("tutorial_31_bedroom_chest");
    }
}

void ClothMenu::CloseAndCallBack()
{
    const engine::Handle<ClothMenu> self(this);
    Close([self] {
        if (ClothMenu* menu = self.get(); menu != nullptr && menu->closingCallback) {
            menu->closingCallback();
        }
    });
}

void ClothMenu::ActivateButton(const ClothButton& filter)
{
    if (engine::Image* indicator = filter.activatedImage.get()) {
        engine::GameObject* shown = indicator->gameObject();
        shown->SetActive(!shown->activeSelf());
    }
    Search();
}

void ClothMenu::Search()
{
    if (elementContent) {
        elementContent->Clear();
    }
    elementContent.emplace(holder.get(), reference);

    types.clear();
    for (const ClothButton& filter : filters) {
        const engine::Image* indicator = filter.activatedImage.get();
        if (indicator != nullptr && indicator->gameObject()->activeSelf()) {
            types.insert(types.end(), filter.types.begin(), filter.types.end());
        }
    }

    const DataManager* data = DataManager::instance();
    if (data == nullptr || !data->clothes) {
        return;
    }
    const engine::InputField* field = searchField.get();
    const std::string searched = field != nullptr ? field->text() : std::string();
    const engine::Culture& culture = engine::Culture::Current();
    const std::string wanted = culture.ToLower(searched);
    const Orvalis::LocalizationManager* texts = Orvalis::LocalizationManager::instance();
    const engine::Handle<ClothMenu> self(this);
    for (const ClothData& cloth : data->clothes->Get()) {
        if (std::find(types.begin(), types.end(), cloth.model) == types.end()) {
            continue;
        }
        if (!wanted.empty() &&
            culture.ToLower(texts->Translate("Cloth", cloth.name)).find(wanted) == std::string::npos) {
            continue;
        }
        engine::GameObject* row = elementContent->Create();
        if (auto* element = row != nullptr ? row->GetComponent<ClothMenuElement>() : nullptr) {
            element->Setup(cloth, [self] {
                if (ClothMenu* menu = self.get()) {
                    menu->CloseAndCallBack();
                }
            });
        }
    }
}

std::vector<ClothMenuElement*> ClothMenu::elements() const
{
    return elementContent ? elementContent->GetComponents<ClothMenuElement>()
                          : std::vector<ClothMenuElement*>{};
}
