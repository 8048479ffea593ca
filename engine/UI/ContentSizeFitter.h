// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Scene/Component.h"
#include "engine/UI/RectTransform.h"

namespace engine {

enum class FitMode { Unconstrained, PreferredSize };

// Sizes its own rectangle to what its content prefers (its layout group, or its text) along the axes
// set to PreferredSize: a list's content grows with its rows, a dialog panel with its message.
class ContentSizeFitter : public Component {
public:
    FitMode horizontalFit() const { return horizontal; }
    void horizontalFit(FitMode value);
    FitMode verticalFit() const { return vertical; }
    void verticalFit(FitMode value);

    // Applies the fit along one axis; the rebuild calls it before the object's own layout group.
    void Fit(Axis axis);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    FitMode horizontal = FitMode::Unconstrained;
    FitMode vertical = FitMode::Unconstrained;
};

} // namespace engine
