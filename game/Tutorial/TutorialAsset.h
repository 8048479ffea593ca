// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Data/AssetCatalogue.h"
#include "engine/Data/Field.h"
#include "game/Tutorial/TutorialDrag.h"
#include "game/Tutorial/TutorialObjectType.h"
#include "game/Tutorial/TutorialTextPosition.h"

#include <string>
#include <tuple>
#include <vector>

// One step of the tutorial as shipped under assets/Tutorial: a "TutorialAsset" asset whose name is the
// step's key, which is also the key of its text in the "Tutorial" table.
struct TutorialAsset {
    // An object whose use ends the step: the code that makes the object asks TutorialManager::TargetStep
    // with this name and marks the object with the step.
    struct Target {
        std::string name;
        TutorialObjectType type = TutorialObjectType::World;

        static constexpr auto fields =
            std::tuple{engine::Field{"name", &Target::name}, engine::Field{"type", &Target::type}};
    };

    std::string name;
    // The interaction id a target reports when it is used the way the step asks (0 tap, 1 long press).
    int objectId = 0;
    float delayTime = 0.0f; // seconds from the request to the overlay
    bool isSingleButton = false;
    TutorialTextPosition textPosition = TutorialTextPosition::Top;
    TutorialDrag drag = TutorialDrag::None;
    bool allowTap = true;
    bool allowPress = true;
    bool sendDragToScene = false;
    std::string nextStep;        // the key of the step that follows; empty ends the chain
    float transitionTime = 0.0f; // seconds from this step's end to the request of nextStep
    std::vector<Target> targets;

    static constexpr auto fields =
        std::tuple{engine::Field{"objectId", &TutorialAsset::objectId},
                   engine::Field{"delayTime", &TutorialAsset::delayTime},
                   engine::Field{"isSingleButton", &TutorialAsset::isSingleButton},
                   engine::Field{"textPosition", &TutorialAsset::textPosition},
                   engine::Field{"drag", &TutorialAsset::drag},
                   engine::Field{"allowTap", &TutorialAsset::allowTap},
                   engine::Field{"allowPress", &TutorialAsset::allowPress},
                   engine::Field{"sendDragToScene", &TutorialAsset::sendDragToScene},
                   engine::Field{"nextStep", &TutorialAsset::nextStep},
                   engine::Field{"transitionTime", &TutorialAsset::transitionTime},
                   engine::Field{"targets", &TutorialAsset::targets}};

    // Missing or wrong fields keep their defaults and are logged.
    static TutorialAsset Read(const engine::Asset& asset);
    // Every shipped step, in the catalogue's order; none (and a log line) when they cannot be read.
    static std::vector<TutorialAsset> LoadShipped();
};
