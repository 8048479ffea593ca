// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Net/NetworkBehaviour.h"
#include "engine/Scene/Handle.h"

namespace Orvalis {

class Player;

// Base of further networked behaviours on a player object; it finds the object's Player on first use
// and again once the one it kept is gone.
class PlayerComponent : public engine::NetworkBehaviour {
public:
    Player* player();

protected:
    PlayerComponent() = default;

private:
    engine::Handle<Player> _player;
};

} // namespace Orvalis
