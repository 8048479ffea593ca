// SPDX-License-Identifier: MIT
#pragma once

namespace engine {

class Collider;
class GameObject;
struct Collision;

// How other engine modules deliver contact and layout hooks: each call reaches the live components of one
// object, in the order they were added. Game code never calls these.
class ComponentMessages {
public:
    static void TriggerEnter(GameObject* object, Collider* other);
    static void TriggerExit(GameObject* object, Collider* other);
    static void CollisionEnter(GameObject* object, const Collision& collision);
    static void RectTransformDimensionsChange(GameObject* object);
};

} // namespace engine
