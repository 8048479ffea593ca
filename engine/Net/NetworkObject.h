// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Net/NetIds.h"
#include "engine/Scene/Component.h"

#include <string>
#include <vector>

namespace engine {

class NetworkBehaviour;

// Marks the root of a template that NetworkLayer spawns on every peer, and carries what the spawn gave
// it: the object's network id, its owner, and whether it is its owner's player object. The object's
// NetworkBehaviours are the components on this same object, in the order they were added.
class NetworkObject final : public Component {
public:
    NetworkObjectId networkObjectId() const { return objectId; }
    ClientId ownerClientId() const { return owner; }
    bool isPlayerObject() const { return playerObject; }
    bool isSpawned() const { return objectId != 0; }
    const std::string& templateName() const { return sourceTemplate; }

protected:
    void OnDestroy() override;

private:
    friend class NetworkLayer;
    friend class NetworkBehaviour;

    NetworkObjectId objectId = 0;
    ClientId owner = serverClientId;
    bool playerObject = false;
    // Set once the spawn went out to the clients; writes before it travel with the spawn instead.
    bool announced = false;
    std::string sourceTemplate;
    std::vector<NetworkBehaviour*> behaviours;
};

} // namespace engine
