// SPDX-License-Identifier: MIT
#include "game/Menu/SeatMenu.h"

#include "game/Menu/CareMenuFrame.h"

// Opens and closes the seat screen in step with the status display: Open has the display hidden
// before the menu shows, and Close has it shown again before the menu closes. The callback given
// to Open does not run on opening; the close button's listener keeps it and passes it to Close,
// which runs it at the end. Each delayed step goes through a Handle and stops if the menu is gone.
void SeatMenu::Open(Callback callback)
{
    if (isOpen()) {
        return;
    }
    engine::Handle<SeatMenu> self(this);
    CareMenuFrame::HideStatusDisplay([self, callback = std::move(callback)]() mutable {
        SeatMenu* menu = self.get();
        if (menu == nullptr) {
            return;
        }
        if (engine::Button* button = menu->close.get()) {
            button->onClick().RemoveAllCodeListeners();
            button->onClick().AddListener([self, callback = std::move(callback)] {
                if (SeatMenu* seat = self.get()) {
                    seat->Close(callback);
                }
            });
        }
        menu->Menu::Open();
    });
}

void SeatMenu::Close(Callback callback)
{
    if (!isOpen() || closing) {
        return;
    }
    closing = true;
    engine::Handle<SeatMenu> self(this);
    CareMenuFrame::ShowStatusDisplay([self, callback = std::move(callback)]() mutable {
        if (SeatMenu* menu = self.get()) {
            menu->Menu::Close([self, callback = std::move(callback)] {
                if (SeatMenu* closed = self.get()) {
                    // Cleared before the callback runs, so the callback already finds the menu
                    // ready for another round.
                    closed->closing = false;
                }
                if (callback) {
                    callback();
                }
            });
        }
    });
}
