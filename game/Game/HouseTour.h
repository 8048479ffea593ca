// SPDX-License-Identifier: MIT
#pragma once

class House;

// Joins the built house to the first-run tour: marks the slots and floors the tour names as its
// targets, and hands the tour's swipe hint the house's room change, so a swipe step moves the pet to
// the room the tour talks about next. Gives the house its free swipes (HouseSwipes) for when no tour
// runs, and ends the tour where a swipe step's swipe leads nowhere.
class HouseTour {
public:
    // Call once the house is built and the tour's steps are loaded.
    static void Join(House& house);
};
