// SPDX-License-Identifier: MIT
#include "game/Menu/ClothMenu.h"

#include "framework/Management/Localization/LocalizationManager.h"
#include "game/Data/ClothData.h"
#include "game/Management/DataManager.h"
#include "game/Menu/ClothMenuElement.h"
#include "game/Tutorial/TutorialManager.h"

#include <algorithm>

// Filters and search text feed one method, Search, which rebuilds the rows when the text changes,
// a filter is switched or the screen opens. A filter's state lives in its indicator's active flag
// and the text in the input field, so both last between opens. Rows and close button end in
// CloseAndCallBack, which runs the callback kept from Open. Listeners hold handles, so one that
// outlives the menu does nothing.
void ClothMenu::parts(const Parts& value)
{
    list.parts(value.screen);
    searchField = value.searchTextField;
    filters = value.clothSearchButtons;
    if (engine::InputField* field = searchField.get()) {
        const engine::Handle<ClothMenu> self(this);
        field->onValueChanged().AddListener([self](const std::string&) {
            if (ClothMenu* menu = self.get()) {
                menu->Search();
            }
        });
    }
}

// The order counts: fresh texts, then rows, then their layout, and only then Menu::Open, so the
// list is complete when it is shown.
void ClothMenu::Open(Callback callback)
{
    closingCallback = std::move(callback);
    list.Refresh(gameObject(), Orvalis::LocalizationManager::instance()->Translate("Menu", "ClothMenu"));
    Search();
    list.Layout();
    const engine::Handle<ClothMenu> self(this);
    for (std::size_t i = 0; i < filters.size(); ++i) {
        if (engine::Button* button = filters[i].button.get()) {
            button->onClick().RemoveAllCodeListeners();
            // Captures the index and looks the filter up again at the click, so no reference into
            // the vector is kept.
            button->onClick().AddListener([self, i] {
                if (ClothMenu* menu = self.get()) {
                    menu->ActivateButton(menu->filters[i]);
                }
            });
        }
    }
    list.BindClose([self] {
        if (ClothMenu* menu = self.get()) {
            menu->CloseAndCallBack();
        }
    });
    Menu::Open();
}

// The tutorial step is loaded by this call itself, right after the close is started, and does not
// depend on `callback`.
void ClothMenu::Close(Callback callback)
{
    Menu::Close(std::move(callback));
    if (TutorialManager* tutorial = TutorialManager::instance()) {
        tutorial->LoadTutorial(closingStep);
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
    list.ClearRows();
    // Cleared before the data check, so without a catalogue rows and types both end up empty. With
    // no filter on, `types` stays empty too, which shows no row at all.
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
    const engine::Handle<ClothMenu> self(this);
    for (const ClothData& cloth : data->clothes->Get()) {
        // Both tests have to pass: a cloth whose name matches stays out while no lit filter lists
        // its model. A model listed by two lit filters still gives one row.
        if (std::find(types.begin(), types.end(), cloth.model) == types.end() ||
            !CatalogueScreen::NameHolds("Cloth", cloth.name, searched)) {
            continue;
        }
        if (engine::GameObject* row = list.CreateRow()) {
            row->GetComponent<ClothMenuElement>()->Setup(cloth, [self] {
                if (ClothMenu* menu = self.get()) {
                    menu->CloseAndCallBack();
                }
            });
        }
    }
}

std::vector<ClothMenuElement*> ClothMenu::elements() const
{
    return list.elements<ClothMenuElement>();
}
