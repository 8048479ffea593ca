// SPDX-License-Identifier: MIT
#include "game/Menu/SkinMenu.h"

#include "framework/Management/Localization/LocalizationManager.h"
#include "game/Data/SkinData.h"
#include "game/Management/DataManager.h"
#include "game/Menu/SkinMenuElement.h"
#include "game/Tutorial/TutorialManager.h"

// Fills the catalogue screen with one row for each skin and opens it. The rows are made anew on
// each Open, then laid out once all of them exist. The rows and the close button share one closing
// function, so both ways out end in the same callback. Without a skin catalogue the screen still
// opens, with no rows.
void SkinMenu::Open(Callback callback)
{
    list.Refresh(gameObject(), Orvalis::LocalizationManager::instance()->Translate("Menu", "menu_skin"));
    const std::function<void()> closing = CatalogueScreen::Closing(this, std::move(callback));
    list.ClearRows();
    if (const DataManager* data = DataManager::instance(); data != nullptr && data->skins) {
        for (const SkinData& skin : data->skins->Get()) {
            if (engine::GameObject* row = list.CreateRow()) {
                row->GetComponent<SkinMenuElement>()->Setup(skin, closing);
            }
        }
    }
    list.Layout();
    list.BindClose(closing);
    Menu::Open();
}

// The tutorial step is requested on each call, whether or not a callback was given.
void SkinMenu::Close(Callback callback)
{
    Menu::Close(std::move(callback));
    if (TutorialManager* tutorial = TutorialManager::instance()) {
        tutorial->LoadTutorial(closingStep);
    }
}

std::vector<SkinMenuElement*> SkinMenu::elements() const
{
    return list.elements<SkinMenuElement>();
}
