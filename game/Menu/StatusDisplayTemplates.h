// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Core/Math.h"
#include "game/Menu/StateScreenType.h"

namespace engine {
class Transform;
}

class GameMenu;
class LevelInfoScreen;
class LoadingMenu;
class ResourcesScreen;
class StateScreen;
class WhiteScreen;

// The house screen's widgets: the status display with its wallet and need bars, the busy overlay and
// the white overlay. The wallet and the level widget are built the same way wherever a menu holds one.
// Sizes are canvas units of the 1080 x 1920 menu canvas.
class StatusDisplayTemplates {
public:
    static GameMenu* BuildGameMenu(engine::Transform* canvas);
    static LoadingMenu* BuildLoadingMenu(engine::Transform* canvas);
    static WhiteScreen* BuildWhiteScreen(engine::Transform* canvas);

    // A row of badges, coins then gems (then gifts when asked), centred on the parent's point `anchor`.
    static ResourcesScreen* BuildResourcesScreen(engine::Transform* parent, engine::Vector2 anchor,
                                                 bool withGifts);
    // A bar with its icon on the left, `width` wide in all.
    static StateScreen* BuildStateScreen(engine::Transform* parent, StateScreenType type, float width);
    static LevelInfoScreen* BuildLevelInfoScreen(engine::Transform* parent);
};
