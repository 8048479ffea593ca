// SPDX-License-Identifier: MIT
#pragma once

#include <functional>

// Where the pet stands in the house scene until the house and its rooms are built: a floor in the
// living room's colours with its navigation mesh, the house camera's view and light, and the pet.
// Setup dresses the pet from the saved game once start-up has loaded it.
class PetStage {
public:
    static void Build();
    static void Setup(std::function<void()> callback);
};
