// SPDX-License-Identifier: MIT
#include "game/Game/StartupServices.h"

#include "engine/Scene/GameObject.h"
#include "framework/Management/Audio/AudioManagerTemplate.h"
#include "framework/Management/Localization/LocalizationManager.h"
#include "framework/Management/Settings/SettingsManager.h"

std::vector<StartupService> StartupServices()
{
    return {
        {"LocalizationManager", [](engine::GameObject& object) { object.AddComponent<Orvalis::LocalizationManager>(); }},
        {"AudioManager", [](engine::GameObject& object) { Orvalis::BuildAudioManager(object); }},
        {"SettingsManager", [](engine::GameObject& object) { object.AddComponent<Orvalis::SettingsManager>(); }},
    };
}
