// SPDX-License-Identifier: MIT
#include "game/Game/AccountPreview.h"

#include "engine/App/Application.h"
#include "engine/App/FramePhase.h"
#include "engine/Scene/Object.h"
#include "framework/Management/User/UserManager.h"
#include "framework/Menu/InitialLoadingMenu.h"
#include "framework/Menu/User/UserMenu.h"

engine::Subscription AccountPreview::OpenAfterStartup()
{
    return engine::Application::AddPhaseHook(engine::FramePhase::LateUpdate, [opened = false]() mutable {
        if (opened) {
            return;
        }
        // Looked up without Singleton::instance, which would make a service before the scene has one.
        const auto* users = engine::Object::FindFirstObjectOfType<Orvalis::UserManager>();
        const Orvalis::InitialLoadingMenu* progress = Orvalis::InitialLoadingMenu::instance();
        Orvalis::UserMenu* menu = Orvalis::UserMenu::instance();
        // Start-up is over when the progress screen has closed with someone signed in.
        if (users == nullptr || users->data() == nullptr || progress == nullptr || progress->isOpen() ||
            menu == nullptr) {
            return;
        }
        opened = true;
        menu->Open();
    });
}
