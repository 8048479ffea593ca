// SPDX-License-Identifier: MIT
#pragma once

namespace engine {
class Transform;
}

namespace Orvalis {

class SettingsMenu;

// Builds the settings dialog under the menu canvas: a panel with a row per setting (a label and its
// dropdown or slider), the three link buttons, and exit and close. Hidden until opened.
SettingsMenu* BuildSettingsMenu(engine::Transform* canvas);

} // namespace Orvalis
