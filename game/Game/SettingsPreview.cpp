// SPDX-License-Identifier: MIT
#include "game/Game/SettingsPreview.h"

#include "engine/App/Application.h"
#include "engine/App/FramePhase.h"
#include "engine/Scene/Object.h"
#include "framework/Management/Settings/SettingsManager.h"
#include "framework/Menu/SettingsMenu.h"

// Polls once a frame until the settings manager, its loaded settings and the menu are all there,
// then opens the menu a single time.
engine::Subscription SettingsPreview::OpenWhenLoaded()
{
    return engine::Application::AddPhaseHook(engine::FramePhase::LateUpdate, [opened = false]() mutable {
        if (opened) {
            return;
        }
        // Looked up without Singleton::instance, which would make a service before the scene has one.
        const auto* settings = engine::Object::FindFirstObjectOfType<Orvalis::SettingsManager>();
        Orvalis::SettingsMenu* menu = Orvalis::SettingsMenu::instance();
        if (settings == nullptr || settings->settings() == nullptr || menu == nullptr) {
            return;
        }
        // The flag lives in the hook itself, so closing the dialog later does not bring it back.
        opened = true;
        menu->Open();
    });
}
