// SPDX-License-Identifier: MIT
#include "framework/Menu/InitialLoadingMenu.h"

#include "engine/Core/Numeric.h"
#include "engine/UI/Slider.h"
#include "framework/Menu/ValueFade.h"

namespace Orvalis {

// Drives the loading bar either by jumping or by fading, with one routine handle shared by both.
// Each path stops the running fade first, so two fades never write the bar together.
void InitialLoadingMenu::Open(Callback callback)
{
    SetBarAtOnce(0.0f);
    Menu::Open(std::move(callback));
}

void InitialLoadingMenu::Close(Callback callback)
{
    SetBarAtOnce(1.0f);
    Menu::Close(std::move(callback));
}

void InitialLoadingMenu::SetValue(float value)
{
    // Out-of-range progress is clamped, so 1.4 fades to 1.
    FadeValue(bar.get(), engine::ClampMinThenMax(value, 0.0f, 1.0f), barFadeTime, {});
}

void InitialLoadingMenu::SetBarAtOnce(float value)
{
    // Without this stop, a running fade would overwrite the value on its next step.
    currentCoroutine.Stop();
    if (engine::Slider* slider = bar.get()) {
        slider->value(value);
    }
}

void InitialLoadingMenu::FadeValue(engine::Slider* target, float value, float time, Callback callback)
{
    currentCoroutine.Stop();
    const engine::Handle<engine::Slider> slider(target);
    // The getter and setter dereference the handle unchecked; they rely on the first function,
    // which tells whether the slider still exists.
    currentCoroutine = ValueFade::Start(*this,
                                        ValueFade::Target{[slider] { return static_cast<bool>(slider); },
                                                          [slider] { return slider->value(); },
                                                          [slider](float moved) { slider->value(moved); }},
                                        value, time, std::move(callback));
}

} // namespace Orvalis
