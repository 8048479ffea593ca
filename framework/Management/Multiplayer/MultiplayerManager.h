// SPDX-License-Identifier: MIT
#pragma once

#include "base/Result.h"
#include "engine/Core/Event.h"
#include "engine/Core/Promise.h"
#include "engine/Core/Subscription.h"
#include "engine/Scene/Handle.h"
#include "framework/Base/Singleton.h"
#include "framework/Management/Multiplayer/MultiplayerMode.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Orvalis {

class Player;

// Network play: hosts or joins one session at a time, straight on the loopback address or through the
// relay with a join code, and keeps the session's players. A scene service, not a start-up one. Starts
// answer on a later frame; a start while another is still under way is refused.
class MultiplayerManager final : public Singleton<MultiplayerManager> {
public:
    // The current session: its code and the players connected, in the order they appeared.
    class Session {
    public:
        // The code is kept upper-cased: empty for a local host, the join code for an online host, the
        // code the player typed for a client.
        explicit Session(std::string_view code);

        const std::string& code() const { return sessionCode; }
        // Handles of players whose object has since been freed read as empty.
        const std::vector<engine::Handle<Player>>& players() const { return connected; }

        // Skipped when the player is listed already.
        void AddPlayer(Player& player);
        void RemovePlayer(Player& player);

    private:
        std::string sessionCode;
        std::vector<engine::Handle<Player>> connected;
    };

    static constexpr const char* localAddress = "127.0.0.1";
    static constexpr std::uint16_t defaultLocalPort = 7777;

    // Raised after a player joined or left.
    inline static engine::Event<> onPlayersUpdated;
    // Raised when Disconnect ends a session.
    inline static engine::Event<> onDisconnected;

    const Session* session() const { return _session ? &*_session : nullptr; }
    bool isStarting() const { return starting; }

    // The loopback port of local sessions (7777 unless a test moves it).
    std::uint16_t localPort() const { return port; }
    void localPort(std::uint16_t value) { port = value; }

    // Ends any current session, then hosts one. `callback` gets true once this peer serves (and, online,
    // holds the join code in session()->code()), false when the host could not start: the port is in
    // use, the relay refused or did not answer.
    void StartHost(MultiplayerMode mode, int maxPlayers, std::function<void(bool)> callback);
    // Ends any current session, then joins one: locally the host on the loopback port (the code is only
    // recorded), online the relay session with this join code. `callback` gets true once the host has
    // welcomed this peer.
    void StartClient(MultiplayerMode mode, std::string code, std::function<void(bool)> callback);
    // Ends the current session: session() turns null, onDisconnected is raised, then the networking
    // layer shuts down. Nothing happens without a session.
    void Disconnect();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    // The join code, or the empty text when the host did not start; a failure of the relay fails it.
    engine::Promise<engine::Result<std::string>> Host(int maxPlayers);
    // Whether the client started; a failure of the relay fails it.
    engine::Promise<engine::Result<bool>> Join(std::string code);
    // Tells the caller that the start under way ended; `code` names the new session on success.
    void Finish(const std::function<void(bool)>& callback, std::optional<std::string> code);
    bool Refuse(const std::function<void(bool)>& callback);

    void OnPlayerConnected(Player& player);
    void OnPlayerDisconnected(Player& player);

    std::optional<Session> _session;
    bool starting = false;
    std::uint16_t port = defaultLocalPort;
    engine::Subscription connectedSubscription;
    engine::Subscription disconnectedSubscription;
    engine::Subscription stoppedSubscription;
};

} // namespace Orvalis
