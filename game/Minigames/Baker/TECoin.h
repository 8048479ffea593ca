// SPDX-License-Identifier: MIT
#pragma once

#include "game/Minigames/Baker/TEPickup.h"

// The coin that follows a run of score pickups: one coin to the round (the host plays its sound).
class TECoin : public TEPickup {
protected:
    void Take(TEPlayerCharacter& pet) override;
};
