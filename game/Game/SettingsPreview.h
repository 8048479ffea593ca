// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Core/Subscription.h"

// pibo's --show-settings: opens the settings dialog once start-up has finished, so the dialog can be
// looked at (and its screenshot taken) on the real executable.
class SettingsPreview {
public:
    // The dialog opens in the first frame after the settings are loaded and the progress screen has
    // closed; it opens once. Keep the subscription for as long as the preview should wait.
    [[nodiscard]] static engine::Subscription OpenAfterStartup();
};
