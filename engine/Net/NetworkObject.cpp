// SPDX-License-Identifier: MIT
#include "engine/Net/NetworkObject.h"

#include "engine/Net/NetworkLayer.h"

namespace engine {

// Has the default NetworkLayer forget an object destroyed while still spawned.
void NetworkObject::OnDestroy()
{
    if (isSpawned()) {
        NetworkLayer::Default().Forget(*this);
    }
}

} // namespace engine
