// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Core/Event.h"
#include "framework/Base/Singleton.h"

#include <cstdint>

// Turns experience into player levels: each level needs 100 more experience than the one before, and
// each level reached advances the level achievements. Level and experience live in GameManager's
// record. A service of the house scene, not a start-up step.
class LevelManager : public Orvalis::Singleton<LevelManager> {
public:
    static constexpr int levelAchievementCount = 6; // "achievement_level_1" .. "achievement_level_6"

    // Raised after every change of level or experience.
    inline static engine::Event<> OnUpdatedLevel;

    // 1, 0 and 0 while there is no record.
    unsigned level() const;
    unsigned xp() const;
    // The experience that completes the current level: 100 × level + 100.
    unsigned maxXp() const;

    // Adds experience, carrying it over as many levels as it fills, then saves. A negative amount (a
    // round that scored below zero) adds nothing rather than wrapping into a huge gain.
    void ModifyXp(std::int64_t value);
    // Brings the level achievements up to the current level; completed ones are left alone.
    void CheckAchievements();
    // Back to level 1 with no experience; the level achievements keep their values.
    void ResetLevel();

    static unsigned MaxXpAt(unsigned level) { return 100u * level + 100u; }
};
