// SPDX-License-Identifier: MIT
#include "framework/Management/Multiplayer/MultiplayerManager.h"

#include "base/Log.h"
#include "engine/Core/Dispatcher.h"
#include "engine/Net/NetworkLayer.h"
#include "engine/Net/RelayService.h"
#include "framework/Management/Multiplayer/Components/Player.h"
#include "framework/Management/Multiplayer/Components/PlayerTemplate.h"

#include <algorithm>

namespace Orvalis {

namespace {

// Runs the life of a network session, from a start request to its shutdown. StartHost and
// StartClient refuse overlapping starts, end the old session, then go straight to the networking
// layer or through the relay steps in Host and Join. Their answers arrive in callbacks and meet in
// Finish, which sets or clears the session before telling the caller. Player events keep the
// session's list current, and the host's player leaving, or the layer stopping, leads to
// Disconnect. The `starting` flag spans the time between request and Finish.
engine::NetworkLayer& Layer()
{
    return engine::NetworkLayer::Default();
}

std::string UpperCased(std::string_view text)
{
    std::string upper(text);
    std::transform(upper.begin(), upper.end(), upper.begin(), [](unsigned char c) {
        // Only ASCII letters change: "ab3x" becomes "AB3X". Taking an unsigned char keeps bytes
        // above 127 out of the comparison as negative numbers.
        return static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
    });
    return upper;
}

} // namespace

MultiplayerManager::Session::Session(std::string_view code) : sessionCode(UpperCased(code))
{
}

void MultiplayerManager::Session::AddPlayer(Player& player)
{
    engine::Handle<Player> handle(&player);
    if (std::find(connected.begin(), connected.end(), handle) == connected.end()) {
        connected.push_back(handle);
    }
}

void MultiplayerManager::Session::RemovePlayer(Player& player)
{
    // Erases by handle equality; a player that was never listed changes nothing.
    std::erase(connected, engine::Handle<Player>(&player));
}

void MultiplayerManager::Awake()
{
    // The layer is given only the name "Player", so the template behind that name is registered
    // first.
    RegisterPlayerTemplate();
    Layer().playerTemplate("Player");
}

void MultiplayerManager::OnEnable()
{
    connectedSubscription =
        Player::onPlayerConnected.Add([this](Player& player) { OnPlayerConnected(player); });
    disconnectedSubscription =
        Player::onPlayerDisconnected.Add([this](Player& player) { OnPlayerDisconnected(player); });
    // The server or the relay went away with no player object telling of it (none had arrived yet).
    stoppedSubscription = Layer().onStopped.Add([this] { Disconnect(); });
}

void MultiplayerManager::OnDisable()
{
    connectedSubscription.Reset();
    disconnectedSubscription.Reset();
    stoppedSubscription.Reset();
}

// Returns true when the caller must give up because a start is under way. The false answer is
// posted to the dispatcher instead of being called here, so the callback does not run inside
// StartHost or StartClient.
bool MultiplayerManager::Refuse(const std::function<void(bool)>& callback)
{
    if (!starting) {
        return false;
    }
    engine::Log::Warning("MultiplayerManager: a session is already starting; this start was refused");
    if (callback) {
        engine::Dispatcher::Post([callback] { callback(false); });
    }
    return true;
}

void MultiplayerManager::Finish(const std::function<void(bool)>& callback, std::optional<std::string> code)
{
    // The flag and the session are settled before the callback runs, so the callback can read
    // session() or begin another start without being refused.
    starting = false;
    if (code) {
        _session.emplace(*code);
    } else {
        _session.reset();
    }
    if (callback) {
        callback(code.has_value());
    }
}

void MultiplayerManager::StartHost(MultiplayerMode mode, int maxPlayers, std::function<void(bool)> callback)
{
    if (Refuse(callback)) {
        return;
    }
    Disconnect();
    starting = true;
    // The answer may come after this manager is gone. The handle then reads null and the answer is
    // dropped, without calling the callback.
    engine::Handle<MultiplayerManager> self(this);
    if (mode == MultiplayerMode::Local) {
        Layer().transport().SetConnectionData(localAddress, port);
        // A limit of 0 or -3 becomes 1; without the max, a negative number would turn into a huge
        // size_t.
        Layer().StartHost(static_cast<std::size_t>(std::max(maxPlayers, 1)), [self, callback](bool serving) {
            if (MultiplayerManager* manager = self.get()) {
                // Finish looks at whether the optional holds a text, not at the text itself, so a
                // local host counts as started.
                manager->Finish(callback, serving ? std::optional<std::string>("") : std::nullopt);
            }
        });
        return;
    }
    Host(maxPlayers).Then([self, callback](const engine::Result<std::string>& code) {
        MultiplayerManager* manager = self.get();
        if (manager == nullptr) {
            return;
        }
        if (!code) {
            engine::Log::Warning("MultiplayerManager: hosting online failed: {}", code.error());
        }
        // Two failures meet here: a relay error, and an empty code, by which Host reports that the
        // layer did not serve. Testing `code` first keeps a failed result from being dereferenced.
        manager->Finish(callback, code && !code->empty() ? std::optional<std::string>(*code) : std::nullopt);
    });
}

void MultiplayerManager::StartClient(MultiplayerMode mode, std::string code,
                                     std::function<void(bool)> callback)
{
    if (Refuse(callback)) {
        return;
    }
    Disconnect();
    starting = true;
    engine::Handle<MultiplayerManager> self(this);
    // Shared by both modes. The code is captured by copy because Join needs it too, and Session
    // upper-cases it when Finish stores it.
    auto finish = [self, callback, code](bool joined) {
        if (MultiplayerManager* manager = self.get()) {
            manager->Finish(callback, joined ? std::optional<std::string>(code) : std::nullopt);
        }
    };
    if (mode == MultiplayerMode::Local) {
        // Always the loopback host: never the relay data an earlier online session left behind.
        Layer().transport().SetConnectionData(localAddress, port);
        Layer().StartClient(finish);
        return;
    }
    Join(code).Then([finish](const engine::Result<bool>& joined) {
        if (!joined) {
            engine::Log::Warning("MultiplayerManager: joining online failed: {}", joined.error());
        }
        // A relay error and a refused join both end as false.
        finish(joined && *joined);
    });
}

engine::Promise<engine::Result<std::string>> MultiplayerManager::Host(int maxPlayers)
{
    // Copied into each nested callback, so whichever step ends the chain (allocation, join code or
    // host start) completes it.
    engine::Promise<engine::Result<std::string>> promise;
    auto connections = static_cast<std::size_t>(std::max(maxPlayers, 1));
    engine::RelayService::Default().CreateAllocation(
        maxPlayers, [promise, connections](engine::Result<engine::RelayAllocation> allocation) mutable {
            if (!allocation) {
                promise.Complete(engine::Result<std::string>::Fail(allocation.error()));
                return;
            }
            engine::RelayService::Default().GetJoinCode(
                *allocation,
                [promise, connections, allocation = *allocation](engine::Result<std::string> code) mutable {
                    if (!code) {
                        promise.Complete(engine::Result<std::string>::Fail(code.error()));
                        return;
                    }
                    // The transport needs the relay data before the host starts on it; the local
                    // path sets a plain address at this point instead.
                    Layer().transport().SetHostRelayData(allocation);
                    Layer().StartHost(connections, [promise, joinCode = *code](bool serving) mutable {
                        // A host that does not serve is an Ok result with an empty code; Fail is
                        // kept for relay errors.
                        promise.Complete(engine::Result<std::string>::Ok(serving ? joinCode : std::string()));
                    });
                });
        });
    return promise;
}

engine::Promise<engine::Result<bool>> MultiplayerManager::Join(std::string code)
{
    engine::Promise<engine::Result<bool>> promise;
    engine::RelayService::Default().JoinAllocation(
        std::move(code), [promise](engine::Result<engine::RelayAllocation> allocation) mutable {
            if (!allocation) {
                promise.Complete(engine::Result<bool>::Fail(allocation.error()));
                return;
            }
            // Set before StartClient, so the client connects through this allocation.
            Layer().transport().SetClientRelayData(*allocation);
            Layer().StartClient(
                [promise](bool joined) mutable { promise.Complete(engine::Result<bool>::Ok(joined)); });
        });
    return promise;
}

void MultiplayerManager::Disconnect()
{
    if (!_session) {
        return;
    }
    // Cleared before the event and the shutdown, so a Disconnect called again from either one
    // finds no session and returns.
    _session.reset();
    onDisconnected.Raise();
    Layer().Shutdown();
}

void MultiplayerManager::OnPlayerConnected(Player& player)
{
    if (_session) {
        _session->AddPlayer(player);
    }
    onPlayersUpdated.Raise();
}

void MultiplayerManager::OnPlayerDisconnected(Player& player)
{
    if (_session) {
        _session->RemovePlayer(player);
    }
    // Raised after the list changed but before a possible Disconnect, so listeners still see the
    // session without this player.
    onPlayersUpdated.Raise();
    // The host's player leaving ends the session for everyone who sees it go.
    if (player.type() == PlayerType::Host) {
        Disconnect();
    }
}

} // namespace Orvalis
