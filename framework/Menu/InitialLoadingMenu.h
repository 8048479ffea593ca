// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Routine/RoutineHandle.h"
#include "engine/Scene/Handle.h"
#include "engine/UI/Slider.h"
#include "framework/Menu/Menu.h"

namespace Orvalis {

// The start-up progress screen: a bar from 0 to 1 that start-up moves after each service answers.
// Built by BuildInitialLoadingMenu.
class InitialLoadingMenu : public Menu<InitialLoadingMenu> {
public:
    static constexpr float barFadeTime = 0.2f;

    // Sets the bar to 0 at once, then opens.
    void Open(Callback callback = {}) override;
    // Sets the bar to 1 at once (a bar fade still running is stopped, so the bar cannot fall back while
    // the menu fades out), then closes.
    void Close(Callback callback = {}) override;

    // Moves the bar to value, clamped to 0..1, over barFadeTime; a new move replaces a running one.
    void SetValue(float value);

    engine::Slider* loadingBar() const { return bar.get(); }
    void loadingBar(engine::Slider* value) { bar = value; }

private:
    void FadeValue(engine::Slider* target, float value, float time, Callback callback);
    void SetBarAtOnce(float value);

    engine::Handle<engine::Slider> bar;
    engine::RoutineHandle currentCoroutine;
};

} // namespace Orvalis
