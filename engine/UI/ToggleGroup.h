// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Scene/Component.h"

namespace engine {

class Toggle;

// Makes its toggles exclusive: at most one is on. Without allowSwitchOff the one that is on cannot be
// clicked off. Toggles join through Toggle::group.
class ToggleGroup : public Component {
public:
    bool allowSwitchOff() const { return switchOff; }
    void allowSwitchOff(bool value) { switchOff = value; }

    // Turns every other live toggle of this group off, telling their listeners when notify is set.
    void NotifyToggleOn(Toggle* toggle, bool notify = true);
    bool AnyTogglesOn() const;

private:
    bool switchOff = false;
};

} // namespace engine
