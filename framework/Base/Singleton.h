// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Core/TypeName.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Handle.h"
#include "engine/Scene/Object.h"
#include "engine/Scene/SceneManager.h"
#include "engine/Scene/Transform.h"

namespace Orvalis {

// Base of every service component: T is the service's own class (`class AudioManager : public
// Singleton<AudioManager>`). Services never register themselves; instance() is the only writer of the
// cached reference.
template <typename T> class Singleton : public engine::Component {
public:
    // The live service: the one found before while it lives, else the first active T in the loaded
    // scenes, else a new object named after T's full type name ("Orvalis.AudioManager") that survives
    // scene loads. A created service has none of the values the scene would have given it. When two
    // exist, the first found is used.
    static T* instance();

protected:
    Singleton() = default;

private:
    inline static engine::Handle<T> cached;
};

template <typename T> T* Singleton<T>::instance()
{
    if (T* live = cached.get()) {
        return live;
    }
    if (T* found = engine::Object::FindFirstObjectOfType<T>()) {
        cached = found;
        return found;
    }
    engine::GameObject* object = engine::GameObject::Create(engine::TypeName<T>());
    T* created = object->AddComponent<T>();
    cached = created;
    engine::SceneManager::DontDestroyOnLoad(object);
    return created;
}

} // namespace Orvalis
