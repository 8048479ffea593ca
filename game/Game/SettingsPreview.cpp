// SPDX-License-Identifier: MIT
#include "game/Game/SettingsPreview.h"

#include "engine/App/Application.h"
#include "engine/App/FramePhase.h"
#include "engine/Scene/Object.h"
#include "framework/Management/Settings/SettingsManager.h"
#include "framework/Menu/InitialLoadingMenu.h"
#include "framework/Menu/SettingsMenu.h"

engine::Subscription SettingsPreview::OpenAfterStartup()
{
    return engine::Application::AddPhaseHook(engine::FramePhase::LateUpdate, [opened = false]() mutable {
        if (opened) {
            return;
        }
        // Looked up without Singleton::instance, which would make a service before the scene has one.
        const auto* settings = engine::Object::FindFirstObjectOfType<Orvalis::SettingsManager>();
        const Orvalis::InitialLoadingMenu* progress = Orvalis::InitialLoadingMenu::instance();
        Orvalis::SettingsMenu* menu = Orvalis::SettingsMenu::instance();
        if (settings == nullptr || settings->settings() == nullptr || progress == nullptr || progress->isOpen() ||
            menu == nullptr) {
            return;
        }
        opened = true;
        menu->Open();
    });
}
