// SPDX-License-Identifier: MIT
#pragma once

#include "engine/App/Application.h"
#include "engine/App/FramePhase.h"
#include "engine/Core/Subscription.h"
#include "engine/UI/CanvasGroup.h"
#include "game/Menu/GameMenu.h"

// pibo's --show-* options: opens a screen of the house once start-up has finished and the status
// display takes input, so the screen can be played (and scripted) before the way to it in the house
// is built. T is a menu with an Open() that takes no arguments.
class MenuPreview {
public:
    // Opens T's menu once. Keep the subscription for as long as the preview should wait.
    template <typename T> [[nodiscard]] static engine::Subscription OpenAfterStartup()
    {
        return engine::Application::AddPhaseHook(engine::FramePhase::LateUpdate, [opened = false]() mutable {
            if (opened) {
                return;
            }
            GameMenu* display = GameMenu::instance();
            T* menu = T::instance();
            // The status display opens when the house is ready to play; its input comes with the
            // fade's end.
            if (display == nullptr || menu == nullptr || !display->isOpen() ||
                !display->canvasGroup()->interactable()) {
                return;
            }
            opened = true;
            menu->Open();
        });
    }
};
