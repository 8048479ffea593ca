// SPDX-License-Identifier: MIT
#include "engine/Platform/QualitySettings.h"

namespace engine {
namespace {

// Keeps the level in force as an index into a fixed list of names, starting at the last entry (2,
// "High") and changed only by Set() after a range check.
int& CurrentLevel()
{
    static int level = QualitySettings::count() - 1;
    return level;
}

} // namespace

const std::vector<std::string>& QualitySettings::names()
{
    static const std::vector<std::string> levels = {"Low", "Medium", "High"};
    return levels;
}

int QualitySettings::current()
{
    return CurrentLevel();
}

bool QualitySettings::Set(int level)
{
    if (level < 0 || level >= count()) {
        return false;
    }
    CurrentLevel() = level;
    return true;
}

} // namespace engine
