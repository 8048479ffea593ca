// SPDX-License-Identifier: MIT
#include "engine/Net/NetworkLayer.h"

#include "base/Log.h"
#include "engine/Core/Dispatcher.h"
#include "engine/Net/NetMessage.h"
#include "engine/Net/NetReader.h"
#include "engine/Net/NetWriter.h"
#include "engine/Net/NetworkBehaviour.h"
#include "engine/Net/NetworkObject.h"
#include "engine/Net/NetworkVariableBase.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/SceneManager.h"
#include "engine/Scene/Template.h"
#include "engine/Scene/Transform.h"

namespace engine {

namespace {

using Kind = EnetTransport::Event::Kind;

// Runs one session, as host or client, over the carrier. A start leaves the layer in a starting
// state, and Poll feeds it the carrier's events: Ready makes it a host, the server's Welcome makes
// it a client. The host builds a player object for each peer and sends spawns, variable values and
// despawns; clients apply these and send server calls back. Objects are kept by id in a map of
// handles, which both the packets and the despawning paths go through. Hooks and callbacks may
// shut the session down at nearly any step, so the code detaches state before calling out and
// checks it again afterwards.
constexpr std::size_t MaximumTemplateName = 64;

std::uint8_t Byte(NetMessage kind)
{
    return static_cast<std::uint8_t>(kind);
}

// A refusal is answered on a later frame like every other outcome, never inside the call.
void AnswerLater(std::function<void(bool)> done, bool started)
{
    if (done) {
        Dispatcher::Post([done = std::move(done), started] { done(started); });
    }
}

} // namespace

NetworkLayer::NetworkLayer() = default;

NetworkLayer::~NetworkLayer() = default;

NetworkLayer& NetworkLayer::Default()
{
    static NetworkLayer layer;
    return layer;
}

// Null both for an id that is not in the map and for an entry whose object is gone.
NetworkObject* NetworkLayer::FindObject(NetworkObjectId id) const
{
    auto found = objects.find(id);
    return found != objects.end() ? found->second.get() : nullptr;
}

void NetworkLayer::StartHost(std::size_t maxClients, std::function<void(bool)> done)
{
    // The refused start's callback is answered by itself and not stored, so the running session's
    // pendingStart stays untouched.
    if (state != State::Stopped) {
        Log::Warning("NetworkLayer: a session is already running; the host start was refused");
        AnswerLater(std::move(done), false);
        return;
    }
    if (Status started = carrier.StartServer(maxClients); !started) {
        Log::Warning("NetworkLayer: the host did not start: {}", started.error());
        AnswerLater(std::move(done), false);
        return;
    }
    // The host is not up yet: the Ready event makes it one, and done waits in pendingStart until
    // Finish or Shutdown answers it.
    state = State::StartingHost;
    localId = serverClientId;
    pendingStart = std::move(done);
}

void NetworkLayer::StartClient(std::function<void(bool)> done)
{
    if (state != State::Stopped) {
        Log::Warning("NetworkLayer: a session is already running; the client start was refused");
        AnswerLater(std::move(done), false);
        return;
    }
    if (Status started = carrier.StartClient(); !started) {
        Log::Warning("NetworkLayer: the client did not start: {}", started.error());
        AnswerLater(std::move(done), false);
        return;
    }
    state = State::StartingClient;
    // Holds until the server's welcome brings this client's real id.
    localId = serverClientId;
    pendingStart = std::move(done);
}

void NetworkLayer::Shutdown()
{
    // Tells a Poll further up the stack that the rest of its events belong to a session that has
    // ended.
    ++generation;
    state = State::Stopped;
    clients.clear();
    carrier.Close();
    localId = serverClientId;
    // Taken out before the hooks below run: one of them may start a new session, whose own
    // callback then goes into pendingStart and must not be answered here.
    std::function<void(bool)> start = std::move(pendingStart);
    pendingStart = nullptr;
    // Taken out first: despawning runs OnDisable hooks, which may shut down or start again.
    std::map<NetworkObjectId, engine::Handle<NetworkObject>> spawned = std::move(objects);
    // A moved-from map may hold anything, so it is emptied explicitly. With no entries left,
    // Forget finds nothing to do for the objects despawned below.
    objects.clear();
    for (auto& [id, handle] : spawned) {
        if (NetworkObject* object = handle.get()) {
            Despawn(*object);
        }
    }
    // Still set when the session ends before its start was answered. It runs last, when the old
    // session is fully taken down, so it may start another.
    if (start) {
        start(false);
    }
}

void NetworkLayer::Finish(bool started)
{
    std::function<void(bool)> start = std::move(pendingStart);
    // Cleared before the call, so a Shutdown from inside the callback does not answer the same
    // start twice.
    pendingStart = nullptr;
    if (start) {
        start(started);
    }
}

void NetworkLayer::Stop(const std::string& reason)
{
    // Read before Shutdown resets the state. A session that was running raises onStopped; one that
    // was still starting is answered by Shutdown through its callback with false.
    bool wasRunning = isListening();
    if (wasRunning) {
        Log::Warning("NetworkLayer: {}; the session ended", reason);
    } else {
        Log::Warning("NetworkLayer: the session did not start: {}", reason);
    }
    Shutdown();
    if (wasRunning) {
        onStopped.Raise();
    }
}

void NetworkLayer::Poll()
{
    std::vector<EnetTransport::Event> events = carrier.Poll();
    std::uint64_t session = generation;
    for (const EnetTransport::Event& event : events) {
        // If a client's batch holds a disconnect and then a packet, the disconnect ends the
        // session and raises generation, so the packet is dropped. Comparing numbers instead of
        // the state also covers a hook that has already started the next session.
        if (generation != session) {
            break;
        }
        HandleEvent(event);
    }
}

// Moves the session on by one event. Apart from a failure, which stops it in any state, an event
// that does not fit the current state is dropped.
void NetworkLayer::HandleEvent(const EnetTransport::Event& event)
{
    switch (event.kind) {
    case Kind::Ready:
        if (state == State::StartingHost) {
            // Set before SpawnPlayer, which announces the object in this state alone.
            state = State::Host;
            SpawnPlayer(serverClientId);
            Finish(true);
        }
        // A client is started once the server's welcome names it.
        break;
    case Kind::Failed:
        Stop(event.reason);
        break;
    case Kind::Connected:
        if (state == State::Host) {
            // The carrier's link number doubles as the client's id, and carrier.Send takes it as
            // the address.
            OnClientConnected(event.link);
        }
        break;
    case Kind::Disconnected:
        if (state == State::Host) {
            OnClientDisconnected(event.link);
        } else if (state == State::Client || state == State::StartingClient) {
            // While still waiting for the welcome this counts as a failed start, and the pending
            // callback gets false.
            Stop("the connection to the server was lost");
        }
        break;
    case Kind::Received:
        if (state == State::Host) {
            OnClientPacket(event.link, event.bytes);
        } else if (state == State::Client || state == State::StartingClient) {
            OnServerPacket(event.bytes);
        }
        break;
    }
}

void NetworkLayer::SendToClients(std::span<const std::uint8_t> bytes)
{
    for (ClientId client : clients) {
        carrier.Send(client, bytes);
    }
}

// Brings a newcomer up to date. If client 2 joins a host that already has client 1, it gets its
// welcome, the spawns of the host's and client 1's players, and then its own player's spawn, while
// client 1 gets just the last of these.
void NetworkLayer::OnClientConnected(ClientId client)
{
    // Added before SpawnPlayer below, whose broadcast then reaches the newcomer as well.
    clients.insert(client);
    NetWriter welcome;
    welcome.U8(Byte(NetMessage::Welcome)).U32(client);
    // The welcome has to go first: a client ignores spawns until it has made it one.
    carrier.Send(client, welcome.bytes());
    // What is there already, with its current values, before the newcomer's own player.
    for (auto& [id, handle] : objects) {
        if (NetworkObject* object = handle.get(); object != nullptr && object->announced) {
            carrier.Send(client, SpawnMessage(*object));
        }
    }
    SpawnPlayer(client);
}

void NetworkLayer::OnClientDisconnected(ClientId client)
{
    // Removed first, so the despawns below go to the remaining clients and not to the one that
    // left.
    clients.erase(client);
    // Collected before anything is removed, since erasing entries while walking the map would
    // invalidate the loop's iterator.
    std::vector<NetworkObject*> owned;
    for (auto& [id, handle] : objects) {
        if (NetworkObject* object = handle.get(); object != nullptr && object->ownerClientId() == client) {
            owned.push_back(object);
        }
    }
    for (NetworkObject* object : owned) {
        NetWriter despawn;
        despawn.U8(Byte(NetMessage::Despawn)).U32(object->networkObjectId());
        // Erased before Despawn, so that Forget finds no entry for the object and does not send a
        // second despawn message.
        objects.erase(object->networkObjectId());
        SendToClients(despawn.bytes());
        Despawn(*object);
    }
}

// Makes the object for host and client alike: copies the template under an inactive holder, fills
// in identity and values while nothing is enabled, and then moves the copy out. prepare gets the
// object once its id, owner and behaviours are set; when it returns false the copy is discarded.
// The result is null for that, for an unknown template, and for a template without a NetworkObject
// at its root.
NetworkObject* NetworkLayer::Build(NetworkObjectId id, ClientId owner, bool player,
                                   const std::function<bool(NetworkObject&)>& prepare)
{
    Template source = Template::Find(templateName);
    if (!source.valid()) {
        Log::Error("NetworkLayer: no template named '{}' to spawn", templateName);
        return nullptr;
    }
    GameObject* holder = GameObject::Create("NetworkLayer.Spawning");
    // Must come before Instantiate: under an inactive parent the copy's components are not enabled
    // before the object knows its id and owner.
    holder->SetActive(false);
    GameObject* root = Object::Instantiate(source, holder->transform());
    NetworkObject* object = root != nullptr ? root->GetComponent<NetworkObject>() : nullptr;
    if (object == nullptr) {
        Log::Error("NetworkLayer: template '{}' has no NetworkObject at its root", templateName);
        Object::Destroy(holder);
        return nullptr;
    }
    object->objectId = id;
    object->owner = owner;
    object->playerObject = player;
    object->sourceTemplate = templateName;
    object->behaviours = root->GetComponents<NetworkBehaviour>();
    for (std::size_t i = 0; i < object->behaviours.size(); ++i) {
        // This position is the behaviour number in packets, so the template must list its
        // behaviours in the same order on every peer.
        object->behaviours[i]->behaviourIndex = i;
    }
    // Entered before prepare and the spawn hooks run, so that FindObject already finds the object
    // from inside them.
    objects[id] = object;
    if (!prepare(*object)) {
        objects.erase(id);
        object->objectId = 0; // an object that never spawned has nothing to forget
        Object::Destroy(holder);
        return nullptr;
    }
    // After prepare, so on a client the hooks already see the values the server sent.
    for (NetworkBehaviour* behaviour : object->behaviours) {
        behaviour->OnNetworkSpawn();
    }
    // Leaving the inactive holder is what activates the object, so its enable hooks run here,
    // after the spawn hooks.
    root->transform()->SetParent(nullptr, false);
    SceneManager::DontDestroyOnLoad(root);
    Object::Destroy(holder);
    return object;
}

void NetworkLayer::SpawnPlayer(ClientId owner)
{
    // The id is used up even when Build fails.
    NetworkObject* object = Build(nextObjectId++, owner, true, [](NetworkObject&) { return true; });
    // Activation runs the object's hooks, which may end the session.
    if (object == nullptr || state != State::Host || FindObject(object->networkObjectId()) != object) {
        return;
    }
    // Variable writes up to here were not broadcast; the message below picks up their results, and
    // later writes are sent one at a time.
    object->announced = true;
    SendToClients(SpawnMessage(*object));
}

// Writes the fields in the order ReceiveSpawn reads them. Each value sits in its own block, so the
// receiver can split the message before it knows any variable's type. With template "Player" and
// one behaviour holding two 4-byte values, that is 10 bytes of header, 8 of name, 2 counts and 2
// blocks of 6: 32 bytes.
std::vector<std::uint8_t> NetworkLayer::SpawnMessage(const NetworkObject& object) const
{
    NetWriter message;
    message.U8(Byte(NetMessage::Spawn)).U32(object.networkObjectId()).U32(object.ownerClientId());
    message.Bool(object.isPlayerObject()).Text(object.templateName());
    message.U8(static_cast<std::uint8_t>(object.behaviours.size()));
    for (const NetworkBehaviour* behaviour : object.behaviours) {
        message.U8(static_cast<std::uint8_t>(behaviour->variables.size()));
        for (const NetworkVariableBase* variable : behaviour->variables) {
            NetWriter value;
            variable->Write(value);
            message.Block(value.bytes());
        }
    }
    return message.Take();
}

// Neither touches the map nor tells the clients. Callers take the object's entry out first, so
// that Forget does nothing when the object goes.
void NetworkLayer::Despawn(NetworkObject& object)
{
    GameObject* root = object.gameObject();
    // Disabled now so the object's departure is heard at once; freed at the end of the frame.
    root->SetActive(false);
    Object::Destroy(root);
}

// For an object that goes away while its entry is still in the map; on the host the clients are
// told, provided they had heard of it.
void NetworkLayer::Forget(const NetworkObject& object)
{
    auto found = objects.find(object.networkObjectId());
    // The id alone is not enough: an object of an ended session may outlive it until the end of
    // the frame, while the next server has already given the same id to another object, whose
    // entry must stay.
    if (found == objects.end() || found->second.get() != &object) {
        return;
    }
    objects.erase(found);
    if (state == State::Host && object.announced) {
        NetWriter despawn;
        despawn.U8(Byte(NetMessage::Despawn)).U32(object.networkObjectId());
        SendToClients(despawn.bytes());
    }
}

// Sends the variable's whole current value, not a difference. The indexes come from the behaviour
// itself and are not checked here; on a client the call does nothing.
void NetworkLayer::BroadcastVariable(const NetworkObject& object, std::size_t behaviour, std::size_t variable)
{
    if (state != State::Host) {
        return;
    }
    NetWriter value;
    object.behaviours[behaviour]->variables[variable]->Write(value);
    NetWriter message;
    message.U8(Byte(NetMessage::Variable)).U32(object.networkObjectId());
    message.U8(static_cast<std::uint8_t>(behaviour))
        .U8(static_cast<std::uint8_t>(variable))
        .Block(value.bytes());
    SendToClients(message.bytes());
}

void NetworkLayer::SendServerCall(const NetworkObject& object, std::size_t behaviour, std::uint32_t call,
                                  std::span<const std::uint8_t> payload)
{
    // A host does not need this route, since NetworkBehaviour runs its calls directly, and a
    // client that was not welcomed yet has no id to own anything with.
    if (state != State::Client) {
        return;
    }
    NetWriter message;
    message.U8(Byte(NetMessage::ServerCall))
        .U32(object.networkObjectId())
        .U8(static_cast<std::uint8_t>(behaviour));
    message.U32(call).Block(payload);
    carrier.Send(serverClientId, message.bytes());
}

void NetworkLayer::OnServerPacket(std::span<const std::uint8_t> bytes)
{
    NetReader reader(bytes);
    std::uint8_t kind = 0;
    if (!reader.U8(kind)) {
        return;
    }
    switch (static_cast<NetMessage>(kind)) {
    case NetMessage::Welcome: {
        std::uint32_t id = 0;
        // The state is tested first, so a second welcome cannot change the id. Id 0 is refused
        // because it is the server's own.
        if (state == State::StartingClient && reader.U32(id) && reader.finished() && id != serverClientId) {
            localId = id;
            // Set before Finish, so the callback finds the session running.
            state = State::Client;
            Finish(true);
        } else {
            Log::Warning("NetworkLayer: an unexpected welcome from the server was ignored");
        }
        break;
    }
    case NetMessage::Spawn:
        ReceiveSpawn(reader);
        break;
    case NetMessage::Despawn:
        ReceiveDespawn(reader);
        break;
    case NetMessage::Variable:
        ReceiveVariable(reader);
        break;
    default:
        Log::Warning("NetworkLayer: a packet of unknown kind {} from the server was ignored", kind);
        break;
    }
}

// Reads the whole message into a record before anything is built, so a packet that breaks off
// halfway leaves no object behind.
void NetworkLayer::ReceiveSpawn(NetReader& reader)
{
    SpawnRecord record;
    std::string name;
    std::uint8_t behaviourCount = 0;
    bool readable = reader.U32(record.id) && reader.U32(record.owner) && reader.Bool(record.player) &&
                    reader.Text(name, MaximumTemplateName) && reader.U8(behaviourCount);
    // The counts are the sender's claim: readable ends both loops at the first read that fails, so
    // a packet claiming 200 behaviours but holding none adds a single empty entry.
    for (std::uint8_t b = 0; readable && b < behaviourCount; ++b) {
        std::uint8_t variableCount = 0;
        readable = reader.U8(variableCount);
        auto& values = record.values.emplace_back();
        for (std::uint8_t v = 0; readable && v < variableCount; ++v) {
            // The blocks are views into the packet, which is enough because the record is used up
            // within this call.
            readable = reader.Block(values.emplace_back());
        }
    }
    // Both sides must be set to the same template name. An id already in the map is refused, so a
    // repeated spawn cannot replace a live object.
    if (state != State::Client || !readable || !reader.finished() || record.id == 0 || name != templateName ||
        objects.contains(record.id)) {
        Log::Warning("NetworkLayer: a malformed or unexpected spawn from the server was ignored");
        return;
    }
    Build(record.id, record.owner, record.player, [&record](NetworkObject& object) {
        // Both counts are compared before any indexing below. Returning false makes Build discard
        // the copy, even when some values were already received.
        if (object.behaviours.size() != record.values.size()) {
            return false;
        }
        for (std::size_t b = 0; b < record.values.size(); ++b) {
            auto& variables = object.behaviours[b]->variables;
            if (variables.size() != record.values[b].size()) {
                return false;
            }
            for (std::size_t v = 0; v < variables.size(); ++v) {
                NetReader value(record.values[b][v]);
                if (!variables[v]->Receive(value)) {
                    return false;
                }
            }
        }
        return true;
    });
    // The state is checked too, because a hook that shut the session down also empties the map,
    // and that is no misfit.
    if (FindObject(record.id) == nullptr && state == State::Client) {
        Log::Warning("NetworkLayer: a spawn from the server does not fit template '{}'; ignored",
                     templateName);
    }
}

void NetworkLayer::ReceiveDespawn(NetReader& reader)
{
    std::uint32_t id = 0;
    if (state != State::Client || !reader.U32(id) || !reader.finished()) {
        Log::Warning("NetworkLayer: a malformed despawn from the server was ignored");
        return;
    }
    auto found = objects.find(id);
    // An object that is already gone here needs nothing more, so this is not logged.
    if (found == objects.end()) {
        return;
    }
    NetworkObject* object = found->second.get();
    // The pointer was fetched first because this destroys the handle; the entry goes before
    // Despawn, as in the other callers.
    objects.erase(found);
    if (object != nullptr) {
        Despawn(*object);
    }
}

void NetworkLayer::ReceiveVariable(NetReader& reader)
{
    std::uint32_t id = 0;
    std::uint8_t behaviour = 0;
    std::uint8_t variable = 0;
    std::span<const std::uint8_t> bytes;
    NetworkObject* object = nullptr;
    bool readable = state == State::Client && reader.U32(id) && reader.U8(behaviour) && reader.U8(variable) &&
                    reader.Block(bytes) && reader.finished();
    if (readable) {
        object = FindObject(id);
    }
    // An unreadable packet leaves object null and so ends here as well. The behaviour number is
    // checked before it is used as an index: number 2 on an object with two behaviours is refused.
    if (object == nullptr || behaviour >= object->behaviours.size() ||
        variable >= object->behaviours[behaviour]->variables.size()) {
        Log::Warning("NetworkLayer: a malformed variable change from the server was ignored");
        return;
    }
    NetReader value(bytes);
    if (!object->behaviours[behaviour]->variables[variable]->Receive(value)) {
        Log::Warning("NetworkLayer: a variable change from the server does not fit its variable; ignored");
    }
}

void NetworkLayer::OnClientPacket(ClientId sender, std::span<const std::uint8_t> bytes)
{
    NetReader reader(bytes);
    std::uint8_t kind = 0;
    // Server calls are the one kind a host takes from clients; a spawn or variable message from a
    // client is logged and dropped.
    if (reader.U8(kind) && kind == Byte(NetMessage::ServerCall)) {
        ReceiveServerCall(sender, reader);
        return;
    }
    Log::Warning("NetworkLayer: a packet that is not a server call from client {} was ignored", sender);
}

void NetworkLayer::ReceiveServerCall(ClientId sender, NetReader& reader)
{
    std::uint32_t id = 0;
    std::uint8_t behaviour = 0;
    std::uint32_t callId = 0;
    std::span<const std::uint8_t> payload;
    if (!reader.U32(id) || !reader.U8(behaviour) || !reader.U32(callId) || !reader.Block(payload) ||
        !reader.finished()) {
        Log::Warning("NetworkLayer: a malformed server call from client {} was ignored", sender);
        return;
    }
    NetworkObject* object = FindObject(id);
    const NetworkBehaviour::ServerCall* call = nullptr;
    // Both numbers come from the client, so a missing object or a behaviour out of range leaves
    // call null.
    if (object != nullptr && behaviour < object->behaviours.size()) {
        call = object->behaviours[behaviour]->FindServerCall(callId);
    }
    if (call == nullptr) {
        Log::Warning("NetworkLayer: client {} made a server call to nothing there; ignored", sender);
        return;
    }
    // The sender is known from its link, not from the packet. The check in
    // NetworkBehaviour::SendServerCall runs on the client's side, so the host repeats it: client 2
    // cannot make a call on client 1's player.
    if (object->ownerClientId() != sender) {
        Log::Error("NetworkLayer: client {} made {} on an object it does not own; ignored", sender,
                   call->name);
        return;
    }
    // A fresh reader over the payload alone, so the handler starts at its first argument. Whether
    // the arguments make sense is for the handler to check.
    NetReader arguments(payload);
    call->handler(sender, arguments);
}

} // namespace engine
