// SPDX-License-Identifier: MIT
#include "game/Minigames/Upstream/CJPlayerController.h"

#include "engine/Platform/Screen.h"
#include "engine/Scene/Object.h"
#include "game/Management/InputManager.h"
#include "game/Minigames/Upstream/CJPlayerCharacter.h"

void CJPlayerController::OnEnable()
{
    // The callback holds a bare pointer to this controller, so the subscription must last no
    // longer than the component is enabled; OnDisable drops it.
    deltas = InputManager::OnDelta.Add([this](engine::Vector2 delta) { OnDelta(delta); });
}

void CJPlayerController::OnDisable()
{
    deltas.Reset();
}

void CJPlayerController::OnDelta(engine::Vector2 delta)
{
    const InputManager* input = engine::Object::FindFirstObjectOfType<InputManager>();
    if (input != nullptr && input->isPointerOverGUI()) {
        return;
    }
    CJPlayerCharacter* pet = playerCharacter.get();
    if (pet == nullptr) {
        return;
    }
    const int width = engine::Screen::width();
    // On a screen 1080 wide, a delta of 20 steers by 10. A width of zero would divide by zero, so
    // the delta then goes through unscaled.
    pet->SetHorizontalDirection(width > 0 ? delta.x * referenceWidth / static_cast<float>(width) : delta.x);
}
