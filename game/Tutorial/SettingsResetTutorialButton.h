// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Scene/Component.h"
#include "engine/Scene/Handle.h"
#include "engine/UI/Button.h"
#include "engine/UI/UIEvent.h"

// The settings dialog's button that offers the tutorial again: after a yes to "dialogue_resetTutorials"
// it forgets the tutorial's end and quits, so the next start offers the tutorial from its first step.
// The game places it in the dialog; it wires its own button.
class SettingsResetTutorialButton : public engine::Component {
public:
    static constexpr const char* message = "dialogue_resetTutorials";

    void resetButton(engine::Button* button) { reset = button; }
    engine::Button* resetButton() const { return reset.get(); }

protected:
    void Start() override;

private:
    void Confirm();

    engine::Handle<engine::Button> reset;
};
