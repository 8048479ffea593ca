// SPDX-License-Identifier: MIT
#include "game/Menu/ComplementMenu.h"

#include "game/Data/ComplementData.h"
#include "game/Management/DataManager.h"
#include "game/Menu/ComplementMenuElement.h"
#include "game/Tutorial/TutorialManager.h"

#include <algorithm>

// Runs the complements screen: parts stores the widgets, Open prepares the list and binds the
// buttons, and Search rebuilds the rows from the filter indicators and the typed text. Choosing a
// row and pressing the close button both end in CloseAndCallBack, which runs the callback that
// Open kept. parts has to come before Open, which binds the filter buttons stored there.
void ComplementMenu::parts(const Parts& value)
{
    list.parts(value.screen);
    searchField = value.searchTextField;
    filters = value.complementSearchButtons;
    if (engine::InputField* field = searchField.get()) {
        const engine::Handle<ComplementMenu> self(this);
        field->onValueChanged().AddListener([self](const std::string&) {
            if (ComplementMenu* menu = self.get()) {
                menu->Search();
            }
        });
    }
}

void ComplementMenu::Open(Callback callback)
{
    closingCallback = std::move(callback);
    // The title stays as the screen lays it out.
    list.Refresh(gameObject(), std::nullopt);
    Search();
    list.Layout();
    const engine::Handle<ComplementMenu> self(this);
    for (std::size_t i = 0; i < filters.size(); ++i) {
        if (engine::Button* button = filters[i].button.get()) {
            // The screen can be opened many times on the same buttons. With a listener left from
            // an earlier open, one click would toggle the indicator twice and leave the filter as
            // it was.
            button->onClick().RemoveAllCodeListeners();
            button->onClick().AddListener([self, i] {
                if (ComplementMenu* menu = self.get()) {
                    menu->ActivateButton(menu->filters[i]);
                }
            });
        }
    }
    list.BindClose([self] {
        if (ComplementMenu* menu = self.get()) {
            menu->CloseAndCallBack();
        }
    });
    Menu::Open();
}

void ComplementMenu::Close(Callback callback)
{
    Menu::Close(std::move(callback));
    // Loaded right after the base close has been started, without waiting for the callback passed
    // to it.
    if (TutorialManager* tutorial = TutorialManager::instance()) {
        tutorial->LoadTutorial(closingStep);
    }
}

void ComplementMenu::CloseAndCallBack()
{
    const engine::Handle<ComplementMenu> self(this);
    Close([self] {
        if (ComplementMenu* menu = self.get(); menu != nullptr && menu->closingCallback) {
            menu->closingCallback();
        }
    });
}

void ComplementMenu::ActivateButton(const ComplementButton& filter)
{
    if (engine::GameObject* shown = filter.activatedImage.get()) {
        shown->SetActive(!shown->activeSelf());
    }
    Search();
}

void ComplementMenu::Search()
{
    list.ClearRows();
    types.clear();
    for (const ComplementButton& filter : filters) {
        const engine::GameObject* indicator = filter.activatedImage.get();
        // The indicator object is the only record of a filter's state, so a filter whose indicator
        // is gone counts as off.
        if (indicator != nullptr && indicator->activeSelf()) {
            types.push_back(filter.type);
        }
    }
    const DataManager* data = DataManager::instance();
    if (data == nullptr || !data->complements) {
        return;
    }
    const engine::InputField* field = searchField.get();
    const std::string searched = field != nullptr ? field->text() : std::string();
    const engine::Handle<ComplementMenu> self(this);
    for (const ComplementData& complement : data->complements->Get()) {
        // With every filter off, types is empty and the find fails for each complement, so the
        // list stays empty rather than showing everything.
        if (std::find(types.begin(), types.end(), complement.type) == types.end() ||
            !CatalogueScreen::NameHolds("Complement", complement.name, searched)) {
            continue;
        }
        if (engine::GameObject* row = list.CreateRow()) {
            row->GetComponent<ComplementMenuElement>()->Setup(complement, [self] {
                if (ComplementMenu* menu = self.get()) {
                    menu->CloseAndCallBack();
                }
            });
        }
    }
}

std::vector<ComplementMenuElement*> ComplementMenu::elements() const
{
    return list.elements<ComplementMenuElement>();
}
