// SPDX-License-Identifier: MIT
#pragma once

// The question that ends the house scene's set-up while the tutorial was never finished nor declined:
// yes starts the tour's first step, no ends the tutorial for good.
class TutorialOffer {
public:
    static constexpr const char* message = "dialogue_tutorial";
    static constexpr const char* firstStep = "tutorial_01_initial";

    // True when the question was asked.
    static bool Ask();
};
