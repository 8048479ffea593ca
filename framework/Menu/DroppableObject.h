// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Core/Event.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Handle.h"

#include <string>

namespace Orvalis {

class DraggableObject;

// A slot for draggable interface items of one type. Its occupant is written by drops; every write,
// also one that empties it, raises onUpdated.
class DroppableObject : public engine::Component {
public:
    const std::string& type() const { return slotType; }
    void type(std::string value) { slotType = std::move(value); }

    // None once the occupant's object is destroyed.
    DraggableObject* draggableObject() const { return occupant.get(); }
    void draggableObject(DraggableObject* value);

    engine::Event<DroppableObject&> onUpdated;

private:
    std::string slotType;
    engine::Handle<DraggableObject> occupant;
};

} // namespace Orvalis
