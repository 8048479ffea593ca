// SPDX-License-Identifier: MIT
#include "framework/Management/Application/StartupOrder.h"

#include <algorithm>
#include <array>

namespace Orvalis {

namespace {

// Keeps the start-up constraints as a table of name pairs and tests a proposed list of services
// against it. Check refuses repeated names first, then walks the table from top to bottom, turns
// the names of a rule into positions in the list and compares them. The first broken rule ends the
// walk, so the order of the table decides which message is reported when several are broken. The
// reason text becomes the end of that message.
constexpr std::array orderRules{
    StartupOrder::Rule{"LocalizationManager", "*",
                       "every failure after it shows its message from the \"Message\" table"},
    StartupOrder::Rule{"LocalizationManager", "SettingsManager",
                       "settings apply the stored language through it"},
    StartupOrder::Rule{"AudioManager", "SettingsManager",
                       "settings apply the stored volumes to its channels"},
    StartupOrder::Rule{"SettingsManager", "StatusManager",
                       "its stop messages show in the player's stored language"},
    StartupOrder::Rule{"UserManager", "StorageManager", "storage sends the signed-in user's token"},
    StartupOrder::Rule{"UserManager", "AchievementManager", "achievements send the signed-in user's token"},
    StartupOrder::Rule{"AchievementManager", "AvatarManager", "unlockable avatars look their achievement up"},
    StartupOrder::Rule{"AchievementManager", "DataManager",
                       "unlockable catalogue items look their achievement up"},
    StartupOrder::Rule{"StorageManager", "GameManager", "the game record is loaded from storage"},
    StartupOrder::Rule{"GameManager", "TimeManager", "the time service simulates the loaded game record"},
};

} // namespace

std::span<const StartupOrder::Rule> StartupOrder::rules()
{
    return orderRules;
}

engine::Status StartupOrder::Check(const std::vector<std::string>& names)
{
    // Repeats are refused before the rules run because the position lookup below finds only the
    // first occurrence, so a misplaced second one would go unnoticed. An empty list passes.
    for (auto name = names.begin(); name != names.end(); ++name) {
        if (std::find(std::next(name), names.end(), *name) != names.end()) {
            return engine::Status::Fail(*name + " is listed twice");
        }
    }
    const auto position = [&names](std::string_view name) {
        return std::find(names.begin(), names.end(), name);
    };
    // Rules are tested pair by pair and not chained: GameManager ahead of UserManager passes when
    // StorageManager is absent, because only StorageManager links the two.
    for (const Rule& rule : orderRules) {
        const auto before = position(rule.before);
        if (before == names.end()) {
            continue;
        }
        if (rule.after == "*") {
            if (before != names.begin()) {
                return engine::Status::Fail(std::string(rule.before) +
                                            " must start first: " + std::string(rule.reason));
            }
            continue;
        }
        const auto after = position(rule.after);
        // With StorageManager at index 3 and GameManager at index 2, 2 < 3 breaks their rule.
        if (after != names.end() && after < before) {
            return engine::Status::Fail(std::string(rule.before) + " must start before " +
                                        std::string(rule.after) + ": " + std::string(rule.reason));
        }
    }
    return engine::Status::Ok();
}

} // namespace Orvalis
