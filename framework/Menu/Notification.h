// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <string>
#include <utility>

namespace Orvalis {

// One toast: a key of the "Notification" string table, and what pressing it does (nothing when empty).
struct Notification {
    explicit Notification(std::string key) : message(std::move(key)) {}
    Notification(std::string key, std::function<void()> pressed) : message(std::move(key)), action(std::move(pressed)) {}

    std::string message;
    std::function<void()> action;
};

} // namespace Orvalis
