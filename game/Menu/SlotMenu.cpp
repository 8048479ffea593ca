// SPDX-License-Identifier: MIT
#include "game/Menu/SlotMenu.h"

#include "framework/Management/Localization/LocalizationManager.h"
#include "game/Data/FurnitureData.h"
#include "game/Data/SlotData.h"
#include "game/House/Slot.h"
#include "game/Management/DataManager.h"
#include "game/Menu/SlotMenuElement.h"
#include "game/Tutorial/TutorialManager.h"

// Fills the catalogue screen with the furniture made for one slot and opens it. The slot's record
// gives both the title and the filter; without a slot or a record there is no title to pass and no
// rows, yet the screen still opens and can be closed. Rows are cleared first, so those of the
// previous slot do not stay, and one closing function serves the rows and the close button.
void SlotMenu::Open(Slot* slot, Callback callback)
{
    const SlotData* record = slot != nullptr ? slot->data() : nullptr;
    list.Refresh(gameObject(),
                 record != nullptr
                     ? std::optional<std::string>(
                           Orvalis::LocalizationManager::instance()->Translate("Slot", record->name))
                     : std::nullopt);
    const std::function<void()> closing = CatalogueScreen::Closing(this, std::move(callback));
    list.ClearRows();
    const DataManager* data = DataManager::instance();
    if (record != nullptr && data != nullptr && data->furnitures) {
        for (const FurnitureData& piece : data->furnitures->Get()) {
            // The very record the slot holds: a piece made for a slot of the same name elsewhere is not it.
            if (piece.slot != record) {
                // Records are compared by address, so the slot and the furniture must point into
                // the same slot catalogue.
                continue;
            }
            if (engine::GameObject* row = list.CreateRow()) {
                row->GetComponent<SlotMenuElement>()->Setup(slot, piece, closing);
            }
        }
    }
    list.Layout();
    list.BindClose(closing);
    Menu::Open();
}

// The tutorial step is requested on each call, independently of the callback.
void SlotMenu::Close(Callback callback)
{
    Menu::Close(std::move(callback));
    if (TutorialManager* tutorial = TutorialManager::instance()) {
        tutorial->LoadTutorial(closingStep);
    }
}

std::vector<SlotMenuElement*> SlotMenu::elements() const
{
    return list.elements<SlotMenuElement>();
}
