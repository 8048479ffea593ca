// SPDX-License-Identifier: MIT
#include "game/Menu/Soap.h"

#include <glm/glm.hpp>

// Squared lengths are compared, so the bound 1e-10 stands for a distance of 0.00001. The drag
// hooks raise their event first, then return whatever DraggableObject answers.
bool Soap::isMoving() const
{
    const engine::Vector3 step = latest - previous;
    return glm::dot(step, step) >= 1e-10f;
}

bool Soap::OnBeginDrag(engine::PointerEventData& pointerEventData)
{
    OnDragStart.Raise(true);
    return DraggableObject::OnBeginDrag(pointerEventData);
}

bool Soap::OnEndDrag(engine::PointerEventData& pointerEventData)
{
    OnDragEnd.Raise(false);
    return DraggableObject::OnEndDrag(pointerEventData);
}
