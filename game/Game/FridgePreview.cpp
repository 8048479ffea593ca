// SPDX-License-Identifier: MIT
#include "game/Game/FridgePreview.h"

#include "engine/App/Application.h"
#include "engine/App/FramePhase.h"
#include "framework/Menu/MessageMenu.h"
#include "game/Menu/FridgeMenu.h"
#include "game/Menu/GameMenu.h"

engine::Subscription FridgePreview::OpenAfterStartup()
{
    return engine::Application::AddPhaseHook(engine::FramePhase::LateUpdate, [opened = false]() mutable {
        if (opened) {
            return;
        }
        GameMenu* display = GameMenu::instance();
        FridgeMenu* fridge = FridgeMenu::instance();
        // The status display opens when the house is ready to play; its input comes with the fade's end.
        if (display == nullptr || fridge == nullptr || !display->isOpen() ||
            !display->canvasGroup()->interactable()) {
            return;
        }
        opened = true;
        fridge->Open();
    });
}
