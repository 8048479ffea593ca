// SPDX-License-Identifier: MIT
#pragma once

#include <functional>

// The step every care menu (fridge, bath, bed, seat, television) takes around its own fade: the status
// display goes before the care menu shows and comes back before it hides. The continuation always
// runs: at once when the status display is already in the wanted state (its own Open and Close call
// back only when they change it), else after its fade.
class CareMenuFrame {
public:
    static void HideStatusDisplay(std::function<void()> then);
    static void ShowStatusDisplay(std::function<void()> then);
};
