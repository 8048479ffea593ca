// SPDX-License-Identifier: MIT
#include "game/Menu/LoadingMenu.h"

#include "engine/App/Time.h"
#include "engine/Core/Math.h"

// Turns the spinner by elapsed time while the menu is open, so its speed doesn't depend on the
// frame rate: a 0.05 second frame turns it 18 degrees.
void LoadingMenu::Update()
{
    engine::RectTransform* spinner = icon.get();
    if (!isOpen() || spinner == nullptr) {
        return;
    }
    const float turn = glm::radians(-degreesPerSecond * engine::Time::deltaTime());
    spinner->localRotation(glm::angleAxis(turn, engine::Vector3(0.0f, 0.0f, 1.0f)) *
                           spinner->localRotation());
}
