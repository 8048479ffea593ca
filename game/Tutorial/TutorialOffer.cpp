// SPDX-License-Identifier: MIT
#include "game/Tutorial/TutorialOffer.h"

#include "framework/Menu/MessageMenu.h"
#include "game/Tutorial/TutorialManager.h"

#include <functional>

// Opens a yes/no dialog whose callback carries out the answer: yes loads the first step, no
// completes the tutorial. With no dialog to use, or while TutorialManager has a tutorial, nothing
// opens and the result is false.
bool TutorialOffer::Ask()
{
    Orvalis::MessageMenu* dialog = Orvalis::MessageMenu::instance();
    if (dialog == nullptr || TutorialManager::instance()->HasTutorial()) {
        return false;
    }
    dialog->Open(message, std::function<void(bool)>([](bool yes) {
                     if (yes) {
                         TutorialManager::instance()->LoadTutorial(firstStep);
                     } else {
                         TutorialManager::instance()->CompleteTutorial();
                     }
                 }));
    return true;
}
