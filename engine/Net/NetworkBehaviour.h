// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Net/NetIds.h"
#include "engine/Scene/Component.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine {

class NetReader;
class NetWriter;
class NetworkObject;
class NetworkVariableBase;

// Base of a component that takes part in a session: it sits on an object with a NetworkObject that
// NetworkLayer spawned, holds NetworkVariable fields, and offers owner-only server calls. Its questions
// (server? local player? owner?) are answered by the object's spawn and NetworkLayer::Default().
class NetworkBehaviour : public Component {
public:
    // The server's handler of one call: the caller's id and the call's payload as it arrived.
    using ServerCallHandler = std::function<void(ClientId sender, NetReader& payload)>;

    NetworkObject* networkObject() const;
    bool isSpawned() const;
    bool isListening() const;
    bool isServer() const;
    // The owner of the object; the server's id when it is not spawned.
    ClientId ownerClientId() const;
    ClientId localClientId() const;
    bool isOwner() const;
    // This peer's own player object.
    bool isLocalPlayer() const;

protected:
    NetworkBehaviour() = default;

    // Runs once the object has its network id and owner and before it is first enabled; on the server,
    // values written here travel with the spawn itself.
    virtual void OnNetworkSpawn() {}

    // Registers, in the constructor, a call that only the object's owner may make and only the server
    // runs. The id is the same on every peer; the name is for the log.
    void RegisterServerCall(std::uint32_t callId, std::string name, ServerCallHandler handler);
    // Sends the call to the server (a host runs it at once). Nothing happens while the layer is not
    // listening; a peer that does not own the object sends nothing and logs an error. Returns whether
    // the call went out.
    bool SendServerCall(std::uint32_t callId, const NetWriter& payload);

private:
    friend class NetworkLayer;
    friend class NetworkVariableBase;

    struct ServerCall {
        std::uint32_t id = 0;
        std::string name;
        ServerCallHandler handler;
    };

    void VariableWritten(std::size_t variable);
    const ServerCall* FindServerCall(std::uint32_t callId) const;

    std::vector<NetworkVariableBase*> variables;
    std::vector<ServerCall> serverCalls;
    std::size_t behaviourIndex = 0;
};

} // namespace engine
