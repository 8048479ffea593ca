// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Scene/Component.h"

namespace engine {

class RectTransform;

// Base of the controls a player works (Button, Toggle, Slider, Dropdown, InputField): they react only
// while interactable themselves, live, and not under a canvas group that turns interaction off.
class Selectable : public Component {
public:
    bool interactable() const { return interactableFlag; }
    void interactable(bool value) { interactableFlag = value; }
    bool IsInteractable() const;

    RectTransform* rectTransform() const;

private:
    bool interactableFlag = true;
};

} // namespace engine
