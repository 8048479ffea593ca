// SPDX-License-Identifier: MIT
#include "framework/Management/Multiplayer/Components/PlayerTemplate.h"

#include "engine/Net/NetworkObject.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Template.h"
#include "framework/Management/Multiplayer/Components/Player.h"

namespace Orvalis {

// Hands the engine a factory that builds the player object under the given parent, adding the
// NetworkObject before the Player. Nothing is created until the template is used.
void RegisterPlayerTemplate()
{
    engine::Template::Register("Player", [](engine::Transform* parent) {
        engine::GameObject* object = engine::GameObject::Create("Player", parent);
        object->AddComponent<engine::NetworkObject>();
        object->AddComponent<Player>();
        return object;
    });
}

} // namespace Orvalis
