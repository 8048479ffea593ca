// SPDX-License-Identifier: MIT
#include "game/Game/StartupServices.h"

#include "engine/Scene/GameObject.h"
#include "framework/Management/Achievement/AchievementManager.h"
#include "framework/Management/Localization/LocalizationManager.h"
#include "framework/Management/User/UserManager.h"

std::vector<StartupService> StartupServices()
{
    return {
        {"LocalizationManager", [](engine::GameObject& object) { object.AddComponent<Orvalis::LocalizationManager>(); }},
        // After the status gate, once there is one: signing in needs a reachable, current backend.
        {"UserManager", [](engine::GameObject& object) { object.AddComponent<Orvalis::UserManager>(); }},
        // Sends the user's token; before the avatars and catalogues, whose locked items look it up.
        {"AchievementManager", [](engine::GameObject& object) { object.AddComponent<Orvalis::AchievementManager>(); }},
    };
}
