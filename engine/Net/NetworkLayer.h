// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Core/Event.h"
#include "engine/Net/EnetTransport.h"
#include "engine/Net/NetIds.h"
#include "engine/Scene/Handle.h"

#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <span>
#include <string>
#include <vector>

namespace engine {

class GameObject;
class NetReader;
class NetworkObject;

// The session layer over EnetTransport: a host (server and its own client, id 0) or a client. The
// server spawns one player object per peer from the player template, including the host's own, and
// tells every client of every spawn, despawn and variable change; a client that joins late first gets
// every object there is with its current values. Clients only make owner-only server calls. Everything
// a peer sends is checked before it is used; a malformed packet is dropped and the session goes on.
// Poll() runs in the frame loop on the main thread; every callback and hook runs from inside it.
class NetworkLayer {
public:
    NetworkLayer();
    ~NetworkLayer();
    NetworkLayer(const NetworkLayer&) = delete;
    NetworkLayer& operator=(const NetworkLayer&) = delete;

    // The application's layer; its Poll() belongs in the frame loop.
    static NetworkLayer& Default();

    EnetTransport& transport() { return carrier; }
    // The registered template spawned for each peer; its root carries a NetworkObject.
    void playerTemplate(std::string name) { templateName = std::move(name); }
    const std::string& playerTemplate() const { return templateName; }

    // `done` runs once, from a later Poll(): true once this peer serves (and its own player object is
    // spawned), false when the transport could not start or the layer was already running.
    void StartHost(std::size_t maxClients, std::function<void(bool)> done);
    // `done` runs once, from a later Poll(): true once the server has welcomed this client, false when
    // no server could be reached or the layer was already running.
    void StartClient(std::function<void(bool)> done);
    // Despawns every object (their OnDisable runs before this returns) and closes the transport once
    // what is queued has gone out. A start still under way completes with false. Safe to call from the
    // hooks it runs.
    void Shutdown();
    void Poll();

    bool isListening() const { return state == State::Host || state == State::Client; }
    bool isServer() const { return state == State::Host; }
    ClientId localClientId() const { return localId; }
    // On the server: the clients connected now, in id order.
    const std::set<ClientId>& connectedClients() const { return clients; }
    NetworkObject* FindObject(NetworkObjectId id) const;

    // Raised when the session ended without Shutdown being asked (the server or the relay was lost),
    // after the objects were despawned.
    Event<> onStopped;

private:
    friend class NetworkBehaviour;
    friend class NetworkObject;

    enum class State { Stopped, StartingHost, Host, StartingClient, Client };

    struct SpawnRecord {
        NetworkObjectId id = 0;
        ClientId owner = serverClientId;
        bool player = false;
        std::vector<std::vector<std::span<const std::uint8_t>>> values;
    };

    void BroadcastVariable(const NetworkObject& object, std::size_t behaviour, std::size_t variable);
    void SendServerCall(const NetworkObject& object, std::size_t behaviour, std::uint32_t call,
                        std::span<const std::uint8_t> payload);
    void Forget(const NetworkObject& object);

    void HandleEvent(const EnetTransport::Event& event);
    void OnClientConnected(ClientId client);
    void OnClientDisconnected(ClientId client);
    void OnServerPacket(std::span<const std::uint8_t> bytes);
    void OnClientPacket(ClientId sender, std::span<const std::uint8_t> bytes);
    void ReceiveSpawn(NetReader& reader);
    void ReceiveDespawn(NetReader& reader);
    void ReceiveVariable(NetReader& reader);
    void ReceiveServerCall(ClientId sender, NetReader& reader);

    // Builds the template under a hidden holder so that the spawn's values are in place before the
    // object's first OnEnable; `prepare` fills them in and may refuse the object.
    NetworkObject* Build(NetworkObjectId id, ClientId owner, bool player,
                         const std::function<bool(NetworkObject&)>& prepare);
    void SpawnPlayer(ClientId owner);
    std::vector<std::uint8_t> SpawnMessage(const NetworkObject& object) const;
    void Despawn(NetworkObject& object);
    void Stop(const std::string& reason);
    void Finish(bool started);
    void SendToClients(std::span<const std::uint8_t> bytes);

    EnetTransport carrier;
    State state = State::Stopped;
    std::string templateName = "Player";
    ClientId localId = serverClientId;
    NetworkObjectId nextObjectId = 1;
    std::map<NetworkObjectId, engine::Handle<NetworkObject>> objects;
    std::set<ClientId> clients;
    std::function<void(bool)> pendingStart;
    // Bumped whenever the layer stops, so the rest of an old session's events are dropped.
    std::uint64_t generation = 0;
};

} // namespace engine
