// SPDX-License-Identifier: MIT
#pragma once

namespace engine {
class Scene;
}

// The house scene, build index 0: the menu canvas with the framework's menus, the service objects with
// the start-up list, and the entry component that starts the application.
class HouseScene {
public:
    static constexpr int buildIndex = 0;

    // With holdStartup, a service that never answers ends the start-up list (see StartupHold).
    static void Build(engine::Scene& scene, bool holdStartup = false);
    // Registers the builder under buildIndex.
    static void Register(bool holdStartup = false);
};
