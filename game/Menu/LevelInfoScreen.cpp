// SPDX-License-Identifier: MIT
#include "game/Menu/LevelInfoScreen.h"

#include "game/Management/GameManager.h"
#include "game/Management/LevelManager.h"
#include "game/Menu/FillRatio.h"

#include <string>

// Keeps the level widget in step with LevelManager: enabling subscribes the same redraw to the
// loading of the game record and to level changes, and disabling ends both.
void LevelInfoScreen::parts(const Parts& value)
{
    level = value.levelText;
    bar = value.xpBar;
    xp = value.xpText;
}

void LevelInfoScreen::OnEnable()
{
    loaded = GameManager::OnLoadedData.Add([this] { OnUpdatedLevel(); });
    levelChanged = LevelManager::OnUpdatedLevel.Add([this] { OnUpdatedLevel(); });
}

void LevelInfoScreen::OnDisable()
{
    // The listeners hold a bare `this`, so they must not outlast the enabled state.
    loaded.Reset();
    levelChanged.Reset();
}

void LevelInfoScreen::OnUpdatedLevel()
{
    const LevelManager* levels = LevelManager::instance();
    // Each of the three widgets is optional, and one that is absent is skipped while the others
    // still update.
    if (engine::Text* text = level.get()) {
        text->text(std::to_string(levels->level()));
    }
    if (engine::Slider* slider = bar.get()) {
        slider->value(FillRatio(static_cast<float>(levels->xp()), static_cast<float>(levels->maxXp())));
    }
    if (engine::Text* text = xp.get()) {
        text->text(std::to_string(levels->xp()) + "/" + std::to_string(levels->maxXp()));
    }
}
