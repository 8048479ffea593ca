// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Core/Event.h"
#include "engine/Core/Subscription.h"
#include "engine/Net/FixedText.h"
#include "engine/Net/NetIds.h"
#include "engine/Net/NetworkBehaviour.h"
#include "engine/Net/NetworkVariable.h"
#include "engine/Scene/Handle.h"
#include "framework/Management/Multiplayer/PlayerType.h"

#include <array>
#include <cstdint>
#include <string>

namespace engine {
class NetReader;
}

namespace Orvalis {

// The networked player object's behaviour: who this peer's player is (host or client, nickname,
// avatar), told to every peer. The networking layer spawns one per connected peer from the "Player"
// template and owns it. The server decides each player's type from who owns the object; the owner
// sends its nickname and avatar once, and the server's copies reach every peer.
class Player final : public engine::NetworkBehaviour {
public:
    // Bytes of UTF-8 a replicated nickname or avatar holds at most.
    static constexpr std::size_t textCapacity = 61;
    using Text = engine::FixedText<textCapacity>;
    static constexpr std::uint32_t setupServerRpcId = 4016509172u;

    Player();

    // This peer's own player object while it exists.
    static Player* instance() { return local.get(); }

    inline static engine::Event<Player&> onPlayerConnected;
    inline static engine::Event<Player&> onPlayerDisconnected;
    inline static engine::Event<Player&> onPlayerUpdated;
    // Raised before onPlayerUpdated for each change of this player's values.
    engine::Event<Player&> onUpdated;

    PlayerType type() const { return _type.value(); }
    std::string nickname() const { return _nickname.value().str(); }
    std::string avatar() const { return _avatar.value().str(); }

protected:
    void OnNetworkSpawn() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

private:
    void Setup(PlayerType type, std::string nickname, std::string avatar);
    // Only the object's owner sends it; the server runs it.
    void SetupServerRpc(PlayerType type, const std::string& nickname, const std::string& avatar);
    void RunSetupServerRpc(engine::ClientId sender, engine::NetReader& payload);
    void Updated();

    engine::NetworkVariable<PlayerType> _type{*this, "_type", PlayerType::None};
    engine::NetworkVariable<Text> _nickname{*this, "_nickname"};
    engine::NetworkVariable<Text> _avatar{*this, "_avatar"};
    std::array<engine::Subscription, 3> changes;

    inline static engine::Handle<Player> local;
};

} // namespace Orvalis
