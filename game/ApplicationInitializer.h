// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Scene/Component.h"

// The house scene's entry: before the scene's first frame it caps the frame rate and starts the
// application's start-up, whose end hands over to the house scene's set-up.
class ApplicationInitializer : public engine::Component {
public:
    static constexpr int frameRate = 30;

    // True from the moment the house's set-up has shown the living room (the tutorial's offer, if any,
    // opens in that same moment) until the next start-up begins.
    static bool houseShown() { return shown; }

private:
    inline static bool shown = false;

protected:
    void Start() override;
};
