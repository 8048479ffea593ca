// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Core/ColorGradient.h"
#include "engine/Core/Subscription.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Handle.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "game/Menu/StateScreenType.h"

// One need bar: its fill and colour follow GameManager's needs while the object is enabled, tweened
// over fillTime seconds. The button over it belongs to whoever holds the bar (the status display).
class StateScreen : public engine::Component {
public:
    struct Parts {
        StateScreenType type = StateScreenType::Global;
        engine::Button* actionButton = nullptr;
        engine::Image* fillImage = nullptr;
        float fillTime = 0.5f;
        engine::ColorGradient fillGradient;
    };
    void parts(Parts value);

    StateScreenType type() const { return kind; }
    engine::Button* actionButton() const { return button.get(); }
    engine::Image* fillImage() const { return fill.get(); }
    float fillTime() const { return seconds; }
    const engine::ColorGradient& fillGradient() const { return gradient; }

    // Redraws the bar from the game model; nothing before the game record exists.
    void UpdateState();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void UpdateFillImage(float value, float max);

    StateScreenType kind = StateScreenType::Global;
    engine::Handle<engine::Button> button;
    engine::Handle<engine::Image> fill;
    float seconds = 0.5f;
    engine::ColorGradient gradient;
    engine::Subscription statesChanged;
};
