// SPDX-License-Identifier: MIT
#include "game/Game/StartupServices.h"

#include "engine/Scene/GameObject.h"
#include "framework/Management/Achievement/AchievementManager.h"
#include "framework/Management/Advertisement/AdvertisementManager.h"
#include "framework/Management/Audio/AudioManagerTemplate.h"
#include "framework/Management/Avatar/AvatarManager.h"
#include "framework/Management/Localization/LocalizationManager.h"
#include "framework/Management/Settings/SettingsManager.h"
#include "framework/Management/Status/StatusManager.h"
#include "framework/Management/Storage/StorageManager.h"
#include "framework/Management/User/UserManager.h"
#include "game/Management/AnalyticsManager.h"
#include "game/Management/DataManager.h"
#include "game/Management/GameManager.h"
#include "game/Management/TimeManager.h"

std::vector<StartupService> StartupServices()
{
    return {
        {"LocalizationManager",
         [](engine::GameObject& object) { object.AddComponent<Orvalis::LocalizationManager>(); }},
        // The settings apply the stored language and volumes through the two services before them.
        {"AudioManager", [](engine::GameObject& object) { Orvalis::BuildAudioManager(object); }},
        {"SettingsManager",
         [](engine::GameObject& object) { object.AddComponent<Orvalis::SettingsManager>(); }},
        // The status gate comes once the stored language is in force, so its stop messages read in it,
        // and before anything else talks to the backend.
        {"StatusManager", [](engine::GameObject& object) { object.AddComponent<Orvalis::StatusManager>(); }},
        // Signing in needs a reachable, current backend, and its play menu opens the settings dialog.
        {"UserManager", [](engine::GameObject& object) { object.AddComponent<Orvalis::UserManager>(); }},
        // Sends the user's token; before the avatars and catalogues, whose locked items look it up.
        {"AchievementManager",
         [](engine::GameObject& object) { object.AddComponent<Orvalis::AchievementManager>(); }},
        // Locked avatars look their achievement up while built.
        {"AvatarManager", [](engine::GameObject& object) { object.AddComponent<Orvalis::AvatarManager>(); }},
        // The catalogue of stored records is the signed-in user's: after the sign-in.
        {"StorageManager",
         [](engine::GameObject& object) { object.AddComponent<Orvalis::StorageManager>(); }},
        // Needs nothing but the device; the game's screens ask it for adverts only after start-up.
        {"AdvertisementManager",
         [](engine::GameObject& object) { object.AddComponent<Orvalis::AdvertisementManager>(); }},
        // After the achievements and avatars: unlockable items look their achievement up while built.
        {"DataManager", [](engine::GameObject& object) { object.AddComponent<DataManager>(); }},
        // The saved game is loaded from storage; the time service then simulates it.
        {"GameManager", [](engine::GameObject& object) { object.AddComponent<GameManager>(); }},
        {"TimeManager", [](engine::GameObject& object) { object.AddComponent<TimeManager>(); }},
        // Last: nothing depends on it, and the cloud services it needs started before the list.
        {"AnalyticsManager", [](engine::GameObject& object) { object.AddComponent<AnalyticsManager>(); }},
    };
}
