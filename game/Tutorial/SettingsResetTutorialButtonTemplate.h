// SPDX-License-Identifier: MIT
#pragma once

namespace Orvalis {
class SettingsMenu;
}
class SettingsResetTutorialButton;

// Puts the reset-tutorial button in the settings dialog's row for the game's controls.
SettingsResetTutorialButton* BuildSettingsResetTutorialButton(Orvalis::SettingsMenu& settings);
