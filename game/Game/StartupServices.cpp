// SPDX-License-Identifier: MIT
#include "game/Game/StartupServices.h"

#include "engine/Scene/GameObject.h"
#include "framework/Management/Localization/LocalizationManager.h"
#include "framework/Management/Status/StatusManager.h"

std::vector<StartupService> StartupServices()
{
    return {
        {"LocalizationManager", [](engine::GameObject& object) { object.AddComponent<Orvalis::LocalizationManager>(); }},
        // The status gate comes right after the texts its stop messages need, before anything else
        // talks to the backend.
        {"StatusManager", [](engine::GameObject& object) { object.AddComponent<Orvalis::StatusManager>(); }},
    };
}
