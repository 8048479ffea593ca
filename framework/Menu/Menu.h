// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Scene/Handle.h"
#include "engine/Scene/Object.h"
#include "framework/Menu/MenuBase.h"

namespace Orvalis {

// Base of every screen, dialog and overlay: T is the menu class itself (`class MessageMenu : public
// Menu<MessageMenu>`). A menu is declared by such a subclass plus a build function that makes its
// object tree (see MenuWidgets) under the menu canvas; the house scene builds each menu once.
template <typename T> class Menu : public MenuBase {
public:
    // The menu object of type T (a subclass counts): the one found before while it lives, else the
    // first active one in the loaded scenes. Never creates a menu; null when none is in the scene.
    static T* instance();

protected:
    Menu() = default;

private:
    inline static engine::Handle<T> cached;
};

template <typename T> T* Menu<T>::instance()
{
    if (T* live = cached.get()) {
        return live;
    }
    T* found = engine::Object::FindFirstObjectOfType<T>();
    cached = found;
    return found;
}

} // namespace Orvalis
