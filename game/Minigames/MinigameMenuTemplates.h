// SPDX-License-Identifier: MIT
#pragma once

namespace engine {
class Transform;
}

class MinigameMenu;
class MinigameResultMenu;
class MinigameStartMenu;

// Builds the three screens of a minigame round under the menu canvas.
class MinigameMenuTemplates {
public:
    static MinigameStartMenu* BuildStartMenu(engine::Transform* canvas);
    static MinigameMenu* BuildMinigameMenu(engine::Transform* canvas);
    static MinigameResultMenu* BuildResultMenu(engine::Transform* canvas);
};
