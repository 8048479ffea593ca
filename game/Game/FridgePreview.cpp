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
        // The question that ends the set-up comes right after it and is answered first.
        const Orvalis::MessageMenu* question = Orvalis::MessageMenu::instance();
        if (display == nullptr || fridge == nullptr || !display->isOpen() ||
            !display->canvasGroup()->interactable() || (question != nullptr && question->isOpen())) {
            return;
        }
        opened = true;
        fridge->Open();
    });
}
