// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Scene/Component.h"
#include "engine/Scene/Handle.h"

class Place;

// A further tappable collider of a city place (a sign, the road of the highway): a tap on it counts as
// a tap on its place.
class PlaceButton : public engine::Component {
public:
    Place* place() const;
    void place(Place* value);

private:
    engine::Handle<Place> target;
};
