// SPDX-License-Identifier: MIT
#include "game/Menu/CareMenuFrame.h"

#include "game/Menu/GameMenu.h"

void CareMenuFrame::HideStatusDisplay(std::function<void()> then)
{
    GameMenu* display = GameMenu::instance();
    if (display == nullptr || !display->isOpen()) {
        then();
        return;
    }
    display->Close(std::move(then));
}

void CareMenuFrame::ShowStatusDisplay(std::function<void()> then)
{
    GameMenu* display = GameMenu::instance();
    // Open or still fading out: GameMenu's Open would change nothing and never call back.
    if (display == nullptr || display->isOpen()) {
        then();
        return;
    }
    display->Open(std::move(then));
}
