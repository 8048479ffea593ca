// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Scene/Component.h"

namespace engine {

class GameObject;

// Fades and gates a whole subtree. Groups nest: alphas multiply and the flags are and-ed from an object
// up through its ancestors, stopping after a group that ignores its parents. A disabled group counts for
// nothing. A group that is not interactable still blocks rays, so a half-open menu swallows touches.
class CanvasGroup : public Component {
public:
    float alpha() const { return alphaValue; }
    void alpha(float value) { alphaValue = value; }
    bool interactable() const { return interactableFlag; }
    void interactable(bool value) { interactableFlag = value; }
    bool blocksRaycasts() const { return blocksFlag; }
    void blocksRaycasts(bool value) { blocksFlag = value; }
    bool ignoreParentGroups() const { return ignoreParents; }
    void ignoreParentGroups(bool value) { ignoreParents = value; }

    // What the groups on object and its ancestors add up to.
    static float EffectiveAlpha(const GameObject* object);
    static bool AllowsRaycasts(const GameObject* object);
    static bool AllowsInteraction(const GameObject* object);

private:
    float alphaValue = 1.0f;
    bool interactableFlag = true;
    bool blocksFlag = true;
    bool ignoreParents = false;
};

} // namespace engine
