// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Core/Event.h"
#include "engine/Scene/Component.h"
#include "game/Tutorial/TutorialObjectType.h"

#include <string>

// Marks an object as a target of a tutorial step. Whoever makes the object sets its step (from
// TutorialManager::TargetStep) and reports each use with Interact; the step ends when the id reported
// is the step's objectId. The target registers itself with TutorialManager every time it is enabled.
class TutorialObject : public engine::Component {
public:
    using Type = TutorialObjectType;

    // Raised with the target and the id on every report, whatever the step.
    static inline engine::Event<TutorialObject*, int> OnInteract;

    // The key of the step this object is a target of; empty when it is none's.
    const std::string& tutorial() const { return step; }
    Type type() const { return kind; }

    void Setup(std::string tutorialKey, Type targetType);
    // Reports a use: 0 for a tap or press, 1 for a long press.
    void Interact(int interactionId);

protected:
    void OnEnable() override;

private:
    std::string step;
    Type kind = Type::World;
};
