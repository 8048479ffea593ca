// SPDX-License-Identifier: MIT
#include "framework/Menu/DroppableObject.h"

#include "framework/Menu/DraggableObject.h"

namespace Orvalis {

// Stores the occupant before raising the event, so listeners read the new value, null included.
void DroppableObject::draggableObject(DraggableObject* value)
{
    occupant = value;
    onUpdated.Raise(*this);
}

} // namespace Orvalis
