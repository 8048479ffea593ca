// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Scene/Component.h"
#include "game/Minigames/Minigame.h"

// A tappable place of the city map: the supermarket, or the minigame it starts. Its collider is on the
// same object; further colliders that stand for it carry a PlaceButton.
class Place : public engine::Component {
public:
    Minigame minigame() const { return game; }
    void minigame(Minigame value) { game = value; }
    bool isSupermarket() const { return supermarket; }
    void isSupermarket(bool value) { supermarket = value; }

private:
    Minigame game = Minigame::Highway;
    bool supermarket = false;
};
