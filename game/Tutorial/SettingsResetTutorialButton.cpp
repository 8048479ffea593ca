// SPDX-License-Identifier: MIT
#include "game/Tutorial/SettingsResetTutorialButton.h"

#include "framework/Management/Application/ApplicationManager.h"
#include "framework/Menu/MessageMenu.h"
#include "game/Tutorial/TutorialManager.h"

// Wires the button so that a click asks for confirmation, and a yes resets the tutorials and
// exits. The button has to be set before Start, which otherwise wires nothing. Start replaces the
// button's code listeners with one that reaches Confirm through a handle, so a click after this
// component is gone does nothing.
void SettingsResetTutorialButton::Start()
{
    engine::Button* button = reset.get();
    if (button == nullptr) {
        return;
    }
    button->onClick().RemoveAllCodeListeners();
    engine::Handle<SettingsResetTutorialButton> self(this);
    button->onClick().AddListener([self] {
        if (SettingsResetTutorialButton* component = self.get()) {
            component->Confirm();
        }
    });
}

void SettingsResetTutorialButton::Confirm()
{
    Orvalis::MessageMenu* dialog = Orvalis::MessageMenu::instance();
    if (dialog == nullptr) {
        return;
    }
    dialog->Open(message, std::function<void(bool)>([](bool yes) {
                     if (!yes) {
                         return;
                     }
                     // The reset has to come before the exit, which ends the run.
                     TutorialManager::instance()->ResetTutorials();
                     Orvalis::ApplicationManager::instance()->Exit();
                 }));
}
