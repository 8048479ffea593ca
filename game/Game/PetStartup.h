// SPDX-License-Identifier: MIT
#pragma once

#include <functional>

// The pet's part of the house scene's set-up: once start-up has loaded the saved game, dresses the
// house pet from it, ends its death state's wait for the set-up and checks it, then calls back.
class PetStartup {
public:
    static void Setup(std::function<void()> callback);
};
