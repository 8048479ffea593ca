// SPDX-License-Identifier: MIT
#include "game/Menu/PlayerMenu.h"

#include "framework/Management/Localization/LocalizationManager.h"
#include "game/Data/MusicData.h"
#include "game/Management/DataManager.h"
#include "game/Menu/PlayerMenuElement.h"

// Rebuilds the music player's rows from the catalogue on each opening. The rows and the close
// button share one closing callable, which carries the caller's callback, so either way out ends
// the same.
void PlayerMenu::Open(Callback callback)
{
    list.Refresh(gameObject(), Orvalis::LocalizationManager::instance()->Translate("Menu", "menu_player"));
    const std::function<void()> closing = CatalogueScreen::Closing(this, std::move(callback));
    list.ClearRows();
    if (const DataManager* data = DataManager::instance(); data != nullptr && data->musics) {
        for (const MusicData& music : data->musics->Get()) {
            if (engine::GameObject* row = list.CreateRow()) {
                row->GetComponent<PlayerMenuElement>()->Setup(music, closing);
            }
        }
    }
    list.Layout();
    list.BindClose(closing);
    // Opened without a callback, because the caller's has already gone into `closing` and belongs
    // to the end of the screen.
    Menu::Open();
}

std::vector<PlayerMenuElement*> PlayerMenu::elements() const
{
    return list.elements<PlayerMenuElement>();
}
