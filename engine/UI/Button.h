// SPDX-License-Identifier: MIT
#pragma once

#include "engine/UI/EventHandlers.h"
#include "engine/UI/Selectable.h"
#include "engine/UI/UIEvent.h"

namespace engine {

// A pressable control. onClick runs when a press that began on the button is lifted over it while the
// button is interactable; a press lifted elsewhere, or one that turned into a drag of something else,
// does not click.
class Button : public Selectable, public IPointerClickHandler {
public:
    UIEvent<>& onClick() { return clickEvent; }

    void OnPointerClick(PointerEventData& eventData) override;

private:
    UIEvent<> clickEvent;
};

} // namespace engine
