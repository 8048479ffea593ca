// SPDX-License-Identifier: MIT
#include "game/Game/StartupServices.h"

#include "engine/Scene/GameObject.h"
#include "framework/Management/Localization/LocalizationManager.h"

std::vector<StartupService> StartupServices()
{
    return {
        {"LocalizationManager", [](engine::GameObject& object) { object.AddComponent<Orvalis::LocalizationManager>(); }},
    };
}
