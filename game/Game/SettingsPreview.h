// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Core/Subscription.h"

// pibo's --show-settings: opens the settings dialog as soon as start-up has loaded the settings, over
// whatever start-up shows, so the dialog can be looked at (and its screenshot taken) on the real
// executable. With --hold-startup nothing covers it afterwards.
class SettingsPreview {
public:
    // Opens the dialog once, in the first frame in which the settings are loaded. Keep the subscription
    // for as long as the preview should wait.
    [[nodiscard]] static engine::Subscription OpenWhenLoaded();
};
