// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Scene/Handle.h"
#include "engine/UI/EventHandlers.h"
#include "engine/UI/Selectable.h"
#include "engine/UI/UIEvent.h"

namespace engine {

class Graphic;
class ToggleGroup;

// An on/off control; a click flips it. Its graphic (the check mark) is enabled exactly while it is on.
// In a group, turning one toggle on turns the others off.
class Toggle : public Selectable, public IPointerClickHandler {
public:
    bool isOn() const { return on; }
    // Raises onValueChanged when the value changes.
    void isOn(bool value);
    void SetIsOnWithoutNotify(bool value);
    UIEvent<bool>& onValueChanged() { return changed; }

    Handle<Graphic> graphic() const { return checkmark; }
    void graphic(Handle<Graphic> value);
    Handle<ToggleGroup> group() const { return owner; }
    // Null leaves any group.
    void group(ToggleGroup* value);

    void OnPointerClick(PointerEventData& eventData) override;

private:
    void Set(bool value, bool notify);
    void ShowState();

    bool on = false;
    UIEvent<bool> changed;
    Handle<Graphic> checkmark;
    Handle<ToggleGroup> owner;
};

} // namespace engine
