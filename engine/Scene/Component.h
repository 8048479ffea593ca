// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Scene/Handle.h"
#include "engine/Scene/Object.h"

#include <concepts>
#include <cstdint>

namespace engine {

// Defined by the physics module; hooks only pass them through.
class Collider;
struct Collision;

class GameObject;
class Transform;

// Frame phases a component can take part in; a component is listed for a phase only when its class
// overrides the hook, so one that does not override Update costs nothing per frame.
enum ComponentPhase : unsigned {
    PhaseNone = 0,
    PhaseUpdate = 1u << 0,
    PhaseFixedUpdate = 1u << 1,
    PhaseLateUpdate = 1u << 2
};

// Base of every behaviour on a GameObject, which owns it. Subclasses override only the hooks they need;
// game code never calls hooks itself. What holds when each hook runs:
//
// - The constructor runs inside AddComponent: gameObject() and transform() are already valid, nothing
//   else is promised. Use Awake for set-up that looks at other components.
// - Awake runs once, the first time the object is active in the hierarchy (at once in AddComponent on an
//   active object; otherwise when the object is first activated), whether or not the component is
//   enabled. Inside a scene builder or a template factory, Awake and OnEnable of the new objects are held
//   until the builder returns, then run object by object in creation order.
// - OnEnable runs right after Awake, and again every time the component becomes live (enabled and its
//   object active in the hierarchy). OnDisable pairs with it when it stops being live.
// - Start runs once, before the component's first Update/FixedUpdate/LateUpdate: at the start of the next
//   frame's fixed step or Update phase after it first became live. A component live only between two
//   frames' updates gets Start before its first Update, never during the frame that added it.
// - Update, FixedUpdate and LateUpdate run for live, started components in the order they became live.
// - Activation cascades: SetActive and SetParent visit the object and then its descendants depth first,
//   children in sibling order; on each object the components are visited in the order they were added
//   (the Transform first). Deactivation uses the same order (parent before children).
// - Destroy is deferred to the end of the frame (after render): until then the object reads normally.
//   Then, for a destroyed object, OnDisable runs for the whole subtree (the activation order above), then
//   OnDestroy for the whole subtree in the same order, then the memory is freed and Handles read null.
//   OnDestroy runs only for components whose Awake ran. A destroyed component alone gets OnDisable (if
//   live) and then OnDestroy (if awoken).
// - Trigger, collision and layout hooks reach live components only.
class Component : public Object {
public:
    ~Component() override;

    GameObject* gameObject() const { return owner; }
    Transform* transform() const;

    bool enabled() const { return enabledFlag; }
    void enabled(bool value);
    // Enabled and its object active in the hierarchy: the state in which the hooks run.
    bool isActiveAndEnabled() const { return live; }

    Handle<Component> handle() const { return Handle<Component>(const_cast<Component*>(this)); }

    // The phases T overrides. A hook declared private or protected in T counts as overridden (it can only
    // be T's own), which is exactly when naming it from here fails.
    template <typename T> static constexpr unsigned OverriddenPhases()
    {
        unsigned phases = PhaseNone;
        if constexpr (!requires { requires std::same_as<decltype(&T::Update), void (Component::*)()>; }) {
            phases |= PhaseUpdate;
        }
        if constexpr (!requires {
                          requires std::same_as<decltype(&T::FixedUpdate), void (Component::*)()>;
                      }) {
            phases |= PhaseFixedUpdate;
        }
        if constexpr (!requires { requires std::same_as<decltype(&T::LateUpdate), void (Component::*)()>; }) {
            phases |= PhaseLateUpdate;
        }
        return phases;
    }

protected:
    Component();

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter(Collider* other) { (void)other; }
    virtual void OnTriggerExit(Collider* other) { (void)other; }
    virtual void OnCollisionEnter(const Collision& collision) { (void)collision; }
    virtual void OnApplicationPause(bool paused) { (void)paused; }
    virtual void OnRectTransformDimensionsChange() {}

private:
    friend class World;
    friend class GameObject;
    friend class ComponentMessages;
    friend class SceneLoop;

    // Brings the hooks in line with enabled/active: Awake once, then OnEnable or OnDisable as needed.
    void Sync();

    GameObject* owner = nullptr;
    unsigned phases = PhaseNone;
    int listIndex[3] = {-1, -1, -1};
    bool enabledFlag = true;
    bool awoken = false;
    bool live = false;
    bool started = false;
    bool tearingDown = false;
};

} // namespace engine
