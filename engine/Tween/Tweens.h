// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Scene/Transform.h"
#include "engine/Tween/AxisTween.h"
#include "engine/Tween/PropertyTween.h"
#include "engine/Tween/SequenceHandle.h"
#include "engine/Tween/ShakeTween.h"
#include "engine/Tween/Space.h"
#include "engine/Tween/Tween.h"
#include "engine/Tween/TweenHandle.h"
#include "engine/Tween/TweenTarget.h"

#include <functional>
#include <memory>
#include <type_traits>

namespace engine {

// The running tweens of the game, updated once per frame in the application's tween phase (after the
// routines), in start order, by the frame's game time. Each tween reads its start value when its delay
// is over, at its first update. A tween started during the tween phase (from a completion, say) first
// plays in the next frame; one started earlier in a frame plays that frame's time at once.
// Tweens that name no easing use Easing::defaultEase, shakes Linear.
class Tweens {
public:
    // Starts any tween kind; the named kinds below are shorthands for this, and so are the ones beside
    // the classes they animate (UITweens, CameraTweens).
    static TweenHandle Start(std::unique_ptr<Tween> kind, float duration);

    static TweenHandle Move(Handle<Transform> target, Vector3 to, float duration);
    static TweenHandle MoveLocal(Handle<Transform> target, Vector3 to, float duration);
    // One coordinate; the other two stay free for other tweens or code to move.
    static TweenHandle MoveX(Handle<Transform> target, float to, float duration, Space space = Space::World);
    static TweenHandle MoveY(Handle<Transform> target, float to, float duration, Space space = Space::World);
    static TweenHandle MoveZ(Handle<Transform> target, float to, float duration, Space space = Space::World);
    // Euler angles in degrees, reached the shorter way round.
    static TweenHandle Rotate(Handle<Transform> target, Vector3 degrees, float duration,
                              Space space = Space::World);
    static TweenHandle Scale(Handle<Transform> target, Vector3 to, float duration);
    static TweenHandle Scale(Handle<Transform> target, float to, float duration);
    static TweenHandle ShakePosition(Handle<Transform> target, ShakeTween::Settings settings);

    // Any property of any component, through its getter and setter:
    //   Tweens::To(light, &Light::intensity, &Light::intensity, 2.0f, 0.5f)
    template <typename T, typename C, typename V>
    requires std::is_base_of_v<C, T>
    static TweenHandle To(T* target, V (C::*getter)() const, void (C::*setter)(V), std::type_identity_t<V> to,
                          float duration)
    {
        return To<T, V>(
            target, [getter](T& component) { return (component.*getter)(); },
            [setter](T& component, V value) { (component.*setter)(value); }, to, duration);
    }
    //   Tweens::To<Image, float>(image, [](Image& i) { return i.color().a; }, [](Image& i, float a) { ... },
    //   0, 1)
    template <typename T, typename V>
    static TweenHandle To(T* target, std::type_identity_t<std::function<V(T&)>> getter,
                          std::type_identity_t<std::function<void(T&, V)>> setter, std::type_identity_t<V> to,
                          float duration)
    {
        return Start(std::make_unique<PropertyTween<T, V>>(Handle<T>(target), std::move(getter),
                                                           std::move(setter), to),
                     duration);
    }
    // An empty sequence; fill it with Append, Join, Insert and AppendInterval in the same call.
    static SequenceHandle NewSequence();

    // Stops every tween of the target where it is. Their completions never run.
    static void Kill(TweenTarget target);
    // Jumps every tween of the target to its end value, in start order, and runs each completion
    // unless told not to.
    static void Complete(TweenTarget target, bool withCallbacks = true);

    // The frame's tween phase: advances each tween that was running when the phase began.
    static void Update(float deltaSeconds);
    // Drops every tween without running anything (an application shutting down).
    static void Clear();

private:
    friend class TweenHandle;
    friend class SequenceHandle;
    struct Entry;
    struct Runner;

    static Runner& State();
    static void JoinFramePhase();
    static Entry* Find(std::uint64_t id);
    static void Kill(Entry& entry);
    static void Complete(Entry& entry, bool withCallback);
    static void Finish(Entry& entry, bool withCallback);
    // Takes a tween that has not played yet out of the frame's list, for a sequence to own.
    static std::unique_ptr<TweenPlayer> Detach(std::uint64_t id);
};

} // namespace engine
