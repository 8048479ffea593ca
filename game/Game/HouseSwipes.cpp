// SPDX-License-Identifier: MIT
#include "game/Game/HouseSwipes.h"

#include "game/Game/RoomSwipe.h"
#include "game/Management/InputManager.h"
#include "game/Menu/GameMenu.h"
#include "game/Tutorial/TutorialManager.h"

void HouseSwipes::house(House& value)
{
    swipe = std::make_shared<RoomSwipe>(value);
}

bool HouseSwipes::HouseInView()
{
    // A care menu hides the status display while the player works on the pet (scrubbing it with soap,
    // dragging food to it): those drags are not for the house. A screen over the house catches the
    // finger itself.
    const GameMenu* display = GameMenu::instance();
    const InputManager* input = InputManager::instance();
    return (display == nullptr || display->isOpen()) && (input == nullptr || !input->isPointerOverGUI());
}

void HouseSwipes::OnEnable()
{
    swipes = InputManager::OnDeltaDrag.Add([this](engine::Vector2 direction) {
        if (swipe && !TutorialManager::instance()->isTutorial() && HouseInView()) {
            (void)swipe->Apply(direction);
        }
    });
}

void HouseSwipes::OnDisable()
{
    swipes.Reset();
}
