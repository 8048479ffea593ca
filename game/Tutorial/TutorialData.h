// SPDX-License-Identifier: MIT
#pragma once

#include "game/Tutorial/TutorialAsset.h"

#include <string>
#include <vector>

// The run-time copy of one tutorial step, made by TutorialManager::Setup from its asset.
struct TutorialData {
    std::string name;
    float delayTime = 0.0f;
    int objectId = 0;
    bool isSingleButton = false;
    TutorialTextPosition textPosition = TutorialTextPosition::Top;
    TutorialDrag drag = TutorialDrag::None;
    bool allowTap = true;
    bool allowPress = true;
    bool sendDragToScene = false;
    std::string nextStep;
    float transitionTime = 0.0f;
    std::vector<TutorialAsset::Target> targets;

    TutorialData() = default;
    explicit TutorialData(const TutorialAsset& asset);
};
