// SPDX-License-Identifier: MIT
#include "game/Game/StartupServices.h"

#include "engine/Scene/GameObject.h"
#include "framework/Management/Localization/LocalizationManager.h"
#include "framework/Management/User/UserManager.h"
#include "game/Management/AnalyticsManager.h"
#include "game/Management/DataManager.h"

std::vector<StartupService> StartupServices()
{
    return {
        {"LocalizationManager",
         [](engine::GameObject& object) { object.AddComponent<Orvalis::LocalizationManager>(); }},
        // After the status gate, once there is one: signing in needs a reachable, current backend.
        {"UserManager", [](engine::GameObject& object) { object.AddComponent<Orvalis::UserManager>(); }},
        // After the achievements and avatars: unlockable items look their achievement up while built.
        {"DataManager", [](engine::GameObject& object) { object.AddComponent<DataManager>(); }},
        // Last: nothing depends on it, and the cloud services it needs started before the list.
        {"AnalyticsManager", [](engine::GameObject& object) { object.AddComponent<AnalyticsManager>(); }},
    };
}
