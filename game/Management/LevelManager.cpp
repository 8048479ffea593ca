// SPDX-License-Identifier: MIT
#include "game/Management/LevelManager.h"

#include "base/Log.h"
#include "framework/Management/Achievement/AchievementManager.h"
#include "game/Management/GameManager.h"

#include <algorithm>
#include <limits>
#include <string>

namespace {

// Gives null until GameManager has loaded its data, so each caller chooses its own fallback. The
// GameManager service itself must already exist, since its instance is used unchecked.
GameData* Record()
{
    GameManager* game = GameManager::instance();
    return game->hasGameData() ? &game->gameData() : nullptr;
}

} // namespace

unsigned LevelManager::level() const
{
    const GameData* record = Record();
    return record != nullptr ? record->level : 1u;
}

unsigned LevelManager::xp() const
{
    const GameData* record = Record();
    return record != nullptr ? record->xp : 0u;
}

unsigned LevelManager::maxXp() const
{
    // With no record this is 0, not the 200 of level 1, so a caller that divides by it must handle
    // zero.
    const GameData* record = Record();
    return record != nullptr ? MaxXpAt(record->level) : 0u;
}

void LevelManager::ModifyXp(std::int64_t value)
{
    GameData* record = Record();
    if (record == nullptr) {
        engine::Log::Error("LevelManager: experience was given before the game was loaded");
        return;
    }
    if (value < 0) {
        engine::Log::Warning("LevelManager: a negative amount of experience ({}) adds nothing", value);
        value = 0;
    }
    // Summed wide, so a huge gain cannot wrap the stored experience either.
    std::uint64_t gathered = static_cast<std::uint64_t>(record->xp) + static_cast<std::uint64_t>(value);
    // Each pass pays for one level at that level's own price. From level 1 with 150 experience, a
    // gain of 400 makes 550: 200 go to reach level 2, 300 to reach level 3, and 50 stay because
    // level 4 costs 400. The bound on the level keeps 100 * level + 100 from wrapping around an
    // unsigned.
    while (gathered >= MaxXpAt(record->level) &&
           record->level < std::numeric_limits<unsigned>::max() / 200u) {
        gathered -= MaxXpAt(record->level);
        ++record->level;
        // Stored before the achievements are checked, so code that runs from there reads a level
        // and an experience that belong together.
        record->xp =
            static_cast<unsigned>(std::min<std::uint64_t>(gathered, std::numeric_limits<unsigned>::max()));
        CheckAchievements();
    }
    // Needed even after the loop, which writes nothing when the gain fills no level. The clamp
    // matters once the level bound stops the loop with a large remainder.
    record->xp =
        static_cast<unsigned>(std::min<std::uint64_t>(gathered, std::numeric_limits<unsigned>::max()));
    OnUpdatedLevel.Raise();
    GameManager::instance()->Save();
}

void LevelManager::CheckAchievements()
{
    Orvalis::AchievementManager* achievements = Orvalis::AchievementManager::instance();
    // The achievement values are ints, so the level is capped before the cast.
    const int reached = static_cast<int>(std::min<unsigned>(level(), std::numeric_limits<int>::max()));
    for (int n = 1; n <= levelAchievementCount; ++n) {
        const std::string name = "achievement_level_" + std::to_string(n);
        const Orvalis::AchievementData* achievement = achievements->achievements().Get(name);
        if (achievement == nullptr || achievement->completed()) {
            continue;
        }
        // Taking the larger value means that progress earned before ResetLevel is never lowered by
        // the smaller level after it.
        achievements->Set(name, std::max(achievement->value, reached));
    }
}

void LevelManager::ResetLevel()
{
    GameData* record = Record();
    if (record == nullptr) {
        engine::Log::Error("LevelManager: the level was reset before the game was loaded");
        return;
    }
    record->level = 1;
    record->xp = 0;
    OnUpdatedLevel.Raise();
    GameManager::instance()->Save();
}
