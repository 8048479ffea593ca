// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {
class GameObject;
}

// One start-up service of the house scene: the name of its object, and what the scene puts on it (the
// service component with its scene values; the start-up marker is added for it).
struct StartupService {
    std::string name;
    std::function<void(engine::GameObject& object)> build;
};

// The start-up services in the order start-up runs them. Orvalis::StartupOrder holds the rules an order
// must keep (a test checks this list against them); a new service joins by adding its entry here at a
// place those rules allow.
std::vector<StartupService> StartupServices();
