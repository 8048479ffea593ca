// SPDX-License-Identifier: MIT
#include "framework/Management/Multiplayer/Components/PlayerComponent.h"

#include "engine/Scene/GameObject.h"
#include "framework/Management/Multiplayer/Components/Player.h"

namespace Orvalis {

// Tries the kept handle and searches the game object only when that is empty; a failed search is
// repeated on the next call.
Player* PlayerComponent::player()
{
    if (Player* kept = _player.get()) {
        return kept;
    }
    Player* found = gameObject()->GetComponent<Player>();
    _player = found;
    return found;
}

} // namespace Orvalis
