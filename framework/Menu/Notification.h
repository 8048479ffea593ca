// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <string>
#include <utility>

namespace Orvalis {

// One toast: `message` is a key of the "Notification" string table; `action` runs when the player
// presses the shown message, and may be none.
struct Notification {
    explicit Notification(std::string messageKey) : message(std::move(messageKey)) {}
    Notification(std::string messageKey, std::function<void()> pressed)
        : message(std::move(messageKey)), action(std::move(pressed))
    {
    }

    std::string message;
    std::function<void()> action;
};

} // namespace Orvalis
