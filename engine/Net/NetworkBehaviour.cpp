// SPDX-License-Identifier: MIT
#include "engine/Net/NetworkBehaviour.h"

#include "base/Log.h"
#include "engine/Net/NetReader.h"
#include "engine/Net/NetWriter.h"
#include "engine/Net/NetworkLayer.h"
#include "engine/Net/NetworkObject.h"
#include "engine/Scene/GameObject.h"

#include <algorithm>

namespace engine {

// Answers a behaviour's questions about its session from the NetworkObject beside it and from
// NetworkLayer::Default(), and passes its server calls and variable writes on to that layer. Calls
// are registered by id, looked up by FindServerCall, and either run here on a host or sent by a
// client. The layer sets behaviourIndex when it builds the object, and both routes to the network
// need it.
NetworkObject* NetworkBehaviour::networkObject() const
{
    return gameObject()->GetComponent<NetworkObject>();
}

bool NetworkBehaviour::isSpawned() const
{
    const NetworkObject* object = networkObject();
    return object != nullptr && object->isSpawned();
}

bool NetworkBehaviour::isListening() const
{
    return NetworkLayer::Default().isListening();
}

bool NetworkBehaviour::isServer() const
{
    return NetworkLayer::Default().isServer();
}

ClientId NetworkBehaviour::ownerClientId() const
{
    const NetworkObject* object = networkObject();
    return object != nullptr ? object->ownerClientId() : serverClientId;
}

ClientId NetworkBehaviour::localClientId() const
{
    return NetworkLayer::Default().localClientId();
}

bool NetworkBehaviour::isOwner() const
{
    // ownerClientId falls back to the server's id, which is a host's own, so without isSpawned a
    // host would seem to own an object that was not spawned.
    return isSpawned() && isListening() && ownerClientId() == localClientId();
}

bool NetworkBehaviour::isLocalPlayer() const
{
    return isOwner() && networkObject()->isPlayerObject();
}

void NetworkBehaviour::RegisterServerCall(std::uint32_t callId, std::string name, ServerCallHandler handler)
{
    serverCalls.push_back(ServerCall{callId, std::move(name), std::move(handler)});
}

// The first call registered with the id wins. The pointer leads into serverCalls, so a later
// RegisterServerCall can leave it dangling.
const NetworkBehaviour::ServerCall* NetworkBehaviour::FindServerCall(std::uint32_t callId) const
{
    auto found = std::find_if(serverCalls.begin(), serverCalls.end(),
                              [callId](const ServerCall& call) { return call.id == callId; });
    return found != serverCalls.end() ? &*found : nullptr;
}

bool NetworkBehaviour::SendServerCall(std::uint32_t callId, const NetWriter& payload)
{
    if (!isListening()) {
        return false;
    }
    const ServerCall* call = FindServerCall(callId);
    if (call == nullptr || !isSpawned()) {
        Log::Error(
            "NetworkBehaviour: server call {} is not registered or the object is not spawned; not sent",
            callId);
        return false;
    }
    if (!isOwner()) {
        Log::Error("NetworkBehaviour: {} may be sent by the object's owner only; client {} is not the owner",
                   call->name, localClientId());
        return false;
    }
    if (isServer()) {
        // A host runs its own call as the server would run a client's.
        NetReader reader(payload.bytes());
        // Runs before SendServerCall returns, with a reader over the same bytes a client would
        // have sent.
        call->handler(localClientId(), reader);
        return true;
    }
    NetworkLayer::Default().SendServerCall(*networkObject(), behaviourIndex, callId, payload.bytes());
    return true;
}

void NetworkBehaviour::VariableWritten(std::size_t variable)
{
    NetworkObject* object = networkObject();
    // Writes made before the host announces the object, such as those in OnNetworkSpawn, are not
    // sent one by one: the spawn message carries the values as they then stand.
    if (object != nullptr && object->announced) {
        NetworkLayer::Default().BroadcastVariable(*object, behaviourIndex, variable);
    }
}

} // namespace engine
