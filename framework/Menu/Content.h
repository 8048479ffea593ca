// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Scene/GameObject.h"
#include "engine/Scene/Handle.h"
#include "engine/Scene/Template.h"

#include <vector>

namespace engine {
class RectTransform;
}

namespace Orvalis {

// The rows of a list menu: clones of one row template placed under a holder, in creation order. List
// menus Clear and then Create once per row every time they fill the list. Owned by its menu; the rows
// belong to the scene.
class Content {
public:
    // The row is a template, so there is no hidden row object in the scene to switch off.
    Content(engine::RectTransform* holder, engine::Template reference);

    // A new active row under the holder, placed as the template places it.
    engine::GameObject* Create();
    // Destroys every row (they stay readable until the frame ends) and empties the list at once.
    void Clear();
    void Remove(engine::GameObject* element);

    // The live rows in creation order.
    std::vector<engine::GameObject*> elements() const;

    // For each row in order, its component of type T, or null where a row has none.
    template <typename T> std::vector<T*> GetComponents() const
    {
        std::vector<T*> found;
        for (engine::GameObject* row : elements()) {
            found.push_back(row->GetComponent<T>());
        }
        return found;
    }

private:
    engine::Handle<engine::RectTransform> holder;
    engine::Template reference;
    std::vector<engine::Handle<engine::GameObject>> rows;
};

} // namespace Orvalis
