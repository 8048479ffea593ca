// SPDX-License-Identifier: MIT
#include "game/Game/StartupServices.h"

#include "engine/Scene/GameObject.h"
#include "framework/Management/Audio/AudioManagerTemplate.h"
#include "framework/Management/Localization/LocalizationManager.h"
#include "framework/Management/Settings/SettingsManager.h"
#include "framework/Management/User/UserManager.h"

std::vector<StartupService> StartupServices()
{
    return {
        {"LocalizationManager", [](engine::GameObject& object) { object.AddComponent<Orvalis::LocalizationManager>(); }},
        {"AudioManager", [](engine::GameObject& object) { Orvalis::BuildAudioManager(object); }},
        {"SettingsManager", [](engine::GameObject& object) { object.AddComponent<Orvalis::SettingsManager>(); }},
        // After the settings, which the play menu opens, and after the status gate, once there is one:
        // signing in needs a reachable, current backend.
        {"UserManager", [](engine::GameObject& object) { object.AddComponent<Orvalis::UserManager>(); }},
    };
}
