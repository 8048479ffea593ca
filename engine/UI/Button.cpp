// SPDX-License-Identifier: MIT
#include "engine/UI/Button.h"

namespace engine {

// Turns a pointer click into the onClick event while the button is interactable.
void Button::OnPointerClick(PointerEventData& eventData)
{
    (void)eventData;
    if (IsInteractable()) {
        clickEvent.Invoke();
    }
}

} // namespace engine
