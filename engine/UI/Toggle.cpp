// SPDX-License-Identifier: MIT
#include "engine/UI/Toggle.h"

#include "engine/UI/Graphic.h"
#include "engine/UI/ToggleGroup.h"

namespace engine {

void Toggle::isOn(bool value)
{
    Set(value, true);
}

void Toggle::SetIsOnWithoutNotify(bool value)
{
    Set(value, false);
}

void Toggle::graphic(Handle<Graphic> value)
{
    checkmark = value;
    ShowState();
}

void Toggle::group(ToggleGroup* value)
{
    owner = value;
    if (value != nullptr && on) {
        value->NotifyToggleOn(this);
    }
}

void Toggle::OnPointerClick(PointerEventData& eventData)
{
    (void)eventData;
    if (!IsInteractable()) {
        return;
    }
    ToggleGroup* inGroup = owner.get();
    if (on && inGroup != nullptr && !inGroup->allowSwitchOff()) {
        return;
    }
    isOn(!on);
}

void Toggle::Set(bool value, bool notify)
{
    if (on == value) {
        return;
    }
    on = value;
    ShowState();
    if (on) {
        if (ToggleGroup* inGroup = owner.get()) {
            inGroup->NotifyToggleOn(this, notify);
        }
    }
    if (notify) {
        changed.Invoke(on);
    }
}

void Toggle::ShowState()
{
    if (Graphic* mark = checkmark.get()) {
        mark->enabled(on);
    }
}

} // namespace engine
