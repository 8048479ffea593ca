// SPDX-License-Identifier: MIT
#include "engine/UI/ToggleGroup.h"

#include "engine/UI/Toggle.h"

namespace engine {

void ToggleGroup::NotifyToggleOn(Toggle* toggle, bool notify)
{
    for (Toggle* other : Object::FindObjectsOfType<Toggle>()) {
        if (other != toggle && other->group().get() == this && other->isOn()) {
            if (notify) {
                other->isOn(false);
            } else {
                other->SetIsOnWithoutNotify(false);
            }
        }
    }
}

bool ToggleGroup::AnyTogglesOn() const
{
    for (Toggle* toggle : Object::FindObjectsOfType<Toggle>()) {
        if (toggle->group().get() == this && toggle->isOn()) {
            return true;
        }
    }
    return false;
}

} // namespace engine
