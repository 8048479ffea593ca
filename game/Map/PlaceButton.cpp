// SPDX-License-Identifier: MIT
#include "game/Map/PlaceButton.h"

#include "game/Map/Place.h"

// Keeps the place through a Handle rather than a bare pointer.
Place* PlaceButton::place() const
{
    return target.get();
}

void PlaceButton::place(Place* value)
{
    target = value;
}
