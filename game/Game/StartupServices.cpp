// SPDX-License-Identifier: MIT
#include "game/Game/StartupServices.h"

#include "engine/Scene/GameObject.h"
#include "framework/Management/Localization/LocalizationManager.h"
#include "framework/Management/Storage/StorageManager.h"
#include "framework/Management/User/UserManager.h"
#include "game/Management/GameManager.h"
#include "game/Management/TimeManager.h"

std::vector<StartupService> StartupServices()
{
    return {
        {"LocalizationManager", [](engine::GameObject& object) { object.AddComponent<Orvalis::LocalizationManager>(); }},
        // After the status gate, once there is one: signing in needs a reachable, current backend.
        {"UserManager", [](engine::GameObject& object) { object.AddComponent<Orvalis::UserManager>(); }},
        // The catalogue of stored records is the signed-in user's: after the sign-in.
        {"StorageManager", [](engine::GameObject& object) { object.AddComponent<Orvalis::StorageManager>(); }},
        // The saved game is loaded from storage; the time service then simulates it.
        {"GameManager", [](engine::GameObject& object) { object.AddComponent<GameManager>(); }},
        {"TimeManager", [](engine::GameObject& object) { object.AddComponent<TimeManager>(); }},
    };
}
