// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Platform/Screen.h"
#include "engine/Scene/Component.h"

namespace engine {

// Keeps its rectangle on the screen's safe area (clear of notches and rounded corners) by setting its
// anchors to the safe area's fractions of the screen; its offsets stay as authored, normally zero. Put it
// on a full-screen child of a screen canvas. It applies before its first frame and again whenever its
// rectangle is resized (the screen turned or changed size) while the safe area differs from the last one
// applied.
class SafeArea : public Component {
public:
    ScreenRect lastSafeArea() const { return applied; }
    // Applies the platform's current safe area now. A screen of zero size changes nothing.
    void Apply();

protected:
    void Start() override;
    void OnRectTransformDimensionsChange() override;

private:
    ScreenRect applied;
};

} // namespace engine
