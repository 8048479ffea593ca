// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Scene/Handle.h"
#include "engine/Tween/Interpolation.h"
#include "engine/Tween/Tween.h"
#include "engine/Tween/TweenTarget.h"

#include <functional>
#include <utility>

namespace engine {

// Moves one property of a component, read and written through accessor functions, from its value when
// the tween begins to an end value. Every named kind is one of these with its accessors chosen; any
// float, Vector2, Vector3 or Color property of any component type can be tweened the same way.
template <typename T, typename V> class PropertyTween : public Tween {
public:
    using Getter = std::function<V(T&)>;
    using Setter = std::function<void(T&, V)>;

    PropertyTween(Handle<T> target, Getter getter, Setter setter, V end)
        : component(target), owner(target.get()), read(std::move(getter)), write(std::move(setter)),
          endValue(end)
    {
    }

    bool Begin() override
    {
        T* target = component.get();
        if (target == nullptr) {
            return false;
        }
        startValue = read(*target);
        return true;
    }

    bool Apply(float t) override
    {
        T* target = component.get();
        if (target == nullptr) {
            return false;
        }
        write(*target, Interpolate(startValue, endValue, t));
        return true;
    }

    bool HasTarget(TweenTarget target) const override { return owner.Matches(target); }

private:
    Handle<T> component;
    TweenOwner owner;
    Getter read;
    Setter write;
    V endValue;
    V startValue{};
};

} // namespace engine
