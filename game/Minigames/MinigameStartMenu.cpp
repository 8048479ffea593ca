// SPDX-License-Identifier: MIT
#include "game/Minigames/MinigameStartMenu.h"

#include "engine/UI/LayoutRebuilder.h"
#include "framework/Management/Localization/LocalizationManager.h"

// Holds the start screen's widgets and prepares them anew for each opening: texts first, then
// button listeners, then a layout pass, then the base class's Open. The parts must be set before
// the first opening.
void MinigameStartMenu::parts(const Parts& value)
{
    panel = value.panel;
    name = value.nameText;
    description = value.descriptionText;
    start = value.startButton;
    close = value.closeButton;
}

void MinigameStartMenu::Open(Minigame minigame, std::function<void(bool)> callback)
{
    Orvalis::LocalizationManager* localization = Orvalis::LocalizationManager::instance();
    // For a minigame named "Baker" the entries looked up are minigame_Baker_name and
    // minigame_Baker_description; the name's case is kept.
    const std::string key = "minigame_" + MinigameName(minigame);
    name->text(localization->Translate(table, key + "_name"));
    description->text(localization->Translate(table, key + "_description"));

    const auto answer = [this, callback](bool play) {
        Close([callback, play] {
            if (callback) {
                callback(play);
            }
        });
    };
    start->onClick().RemoveAllCodeListeners();
    start->onClick().AddListener([answer] { answer(true); });
    close->onClick().RemoveAllCodeListeners();
    close->onClick().AddListener([answer] { answer(false); });

    // The new texts can change the panel's height, so the layout is rebuilt before the menu
    // appears rather than while it is visible.
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(panel.get());
    Open();
}
