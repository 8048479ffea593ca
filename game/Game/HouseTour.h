// SPDX-License-Identifier: MIT
#pragma once

class House;
class Map;

// Joins the built house and the city map to the first-run tour: marks the slots, floors and places
// the tour names as its targets, so they light up and report their use to the tour.
class HouseTour {
public:
    // Call once the house is built and the tour's steps are loaded. The map may be absent.
    static void Join(House& house, Map* map = nullptr);
};
