// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Core/Event.h"
#include "engine/Core/Math.h"
#include "framework/Menu/DraggableObject.h"
#include "framework/Menu/DroppableObject.h"

// The soap icon of the bath: a draggable item that says when a drag begins and ends, and remembers
// where it was one frame ago so the bath can tell whether it moves. Built by BuildBathMenu.
class Soap : public Orvalis::DraggableObject {
public:
    // Raised with true when a drag begins, with false when it ends.
    engine::Event<bool> OnDragStart;
    engine::Event<bool> OnDragEnd;

    engine::Vector3 oldPosition() const { return previous; }
    void oldPosition(engine::Vector3 value) { previous = value; }
    engine::Vector3 newPosition() const { return latest; }
    void newPosition(engine::Vector3 value) { latest = value; }
    // Moved between the two positions by more than the engine's equality allows.
    bool isMoving() const;

protected:
    bool OnBeginDrag(engine::PointerEventData& pointerEventData) override;
    bool OnEndDrag(engine::PointerEventData& pointerEventData) override;

private:
    engine::Vector3 previous{0.0f};
    engine::Vector3 latest{0.0f};
};
