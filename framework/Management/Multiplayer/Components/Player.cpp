// SPDX-License-Identifier: MIT
#include "framework/Management/Multiplayer/Components/Player.h"

#include "base/Log.h"
#include "engine/Net/NetReader.h"
#include "engine/Net/NetWriter.h"
#include "framework/Management/User/UserManager.h"

#include <fmt/format.h>

namespace Orvalis {

namespace {

// A member name, or the number a peer sent when it names no member.
std::string TypeText(PlayerType type)
{
    // A claimed value of 1 gives "Host", while 7 matches no member, so its name is empty and the
    // text is "7".
    std::string_view name = engine::EnumName(type);
    return name.empty() ? std::to_string(static_cast<int>(type)) : std::string(name);
}

std::string Describe(PlayerType type, std::string_view nickname, std::string_view avatar)
{
    return fmt::format("Type: {}; Nickname: {}; Avatar: {};", TypeText(type), nickname, avatar);
}

} // namespace

Player::Player()
{
    // Registered under the same id that SetupServerRpc sends with, so both ends must keep using
    // setupServerRpcId.
    RegisterServerCall(
        setupServerRpcId, "SetupServerRpc",
        [this](engine::ClientId sender, engine::NetReader& payload) { RunSetupServerRpc(sender, payload); });
}

void Player::OnNetworkSpawn()
{
    // The role is the server's to say: a peer's own claim in SetupServerRpc never changes it.
    if (isServer()) {
        // On the server, an object owned by the server's own client is the host's; with local id
        // 0, owner 0 gives Host and owner 3 gives Client.
        _type.value(ownerClientId() == localClientId() ? PlayerType::Host : PlayerType::Client);
    }
}

void Player::OnEnable()
{
    // The handlers ignore the old and new values and only call Updated, so a setup that changes
    // both texts raises the update events once for each. Keeping the subscriptions lets OnDisable
    // drop them.
    changes[0] = _type.onValueChanged.Add([this](const PlayerType&, const PlayerType&) { Updated(); });
    changes[1] = _nickname.onValueChanged.Add([this](const Text&, const Text&) { Updated(); });
    changes[2] = _avatar.onValueChanged.Add([this](const Text&, const Text&) { Updated(); });
}

void Player::Start()
{
    // Player objects of other peers skip this block, so a peer announces only its own user.
    if (isLocalPlayer()) {
        const UserData* user = UserManager::instance()->data();
        if (user == nullptr) {
            engine::Log::Warning(
                "Player: no user is signed in; this player joins without a nickname or avatar");
        }
        Setup(isServer() ? PlayerType::Host : PlayerType::Client,
              user != nullptr ? user->nickname : std::string(),
              user != nullptr ? user->avatar : std::string());
        // Set before onPlayerConnected is raised, so its handlers can already reach this player
        // through instance().
        local = this;
    }
    onPlayerConnected.Raise(*this);
}

void Player::OnDisable()
{
    // Dropped first, so no value change reaches Updated once the disconnect has been announced.
    for (engine::Subscription& change : changes) {
        change.Reset();
    }
    onPlayerDisconnected.Raise(*this);
}

void Player::Updated()
{
    onUpdated.Raise(*this);
    onPlayerUpdated.Raise(*this);
}

void Player::Setup(PlayerType type, std::string nickname, std::string avatar)
{
    SetupServerRpc(type, nickname, avatar);
    engine::Log::Info("Player.Setup > {}", Describe(type, nickname, avatar));
}

void Player::SetupServerRpc(PlayerType type, const std::string& nickname, const std::string& avatar)
{
    engine::NetWriter payload;
    // RunSetupServerRpc must read the same layout: type, flag, text if flagged, flag, text if
    // flagged. Client with nickname "Ann" and no avatar travels as 2, true, "Ann", false.
    payload.I32(static_cast<std::int32_t>(type));
    payload.Bool(!nickname.empty());
    if (!nickname.empty()) {
        payload.Text(nickname);
    }
    payload.Bool(!avatar.empty());
    if (!avatar.empty()) {
        payload.Text(avatar);
    }
    (void)SendServerCall(setupServerRpcId, payload);
}

void Player::RunSetupServerRpc(engine::ClientId sender, engine::NetReader& payload)
{
    std::int32_t claimed = 0;
    bool hasNickname = false;
    bool hasAvatar = false;
    std::string sentNickname;
    std::string sentAvatar;
    // The && chain stops at the first failed read, a false flag skips its text, and finished()
    // rejects a payload with data left over.
    bool readable = payload.I32(claimed) && payload.Bool(hasNickname) &&
                    (!hasNickname || payload.Text(sentNickname)) && payload.Bool(hasAvatar) &&
                    (!hasAvatar || payload.Text(sentAvatar)) && payload.finished();
    if (!readable) {
        engine::Log::Warning("Player.SetupServerRpc: a malformed call from client {} was ignored", sender);
        return;
    }
    auto type = static_cast<PlayerType>(claimed);
    // A number that names no member also ends here, because OnNetworkSpawn gives only Host or
    // Client. A refused call leaves the nickname and avatar as they were.
    if (type != _type.value()) {
        engine::Log::Error(
            "Player.SetupServerRpc: client {} claimed to be {} but is {}; the call was refused", sender,
            TypeText(type), TypeText(_type.value()));
        return;
    }
    // Cut to capacity here, at a character boundary: the peer's texts may be any length.
    _nickname.value(Text(sentNickname));
    // With its flag false the text stayed empty, so an absent avatar overwrites an earlier one.
    _avatar.value(Text(sentAvatar));
    // Logs the stored texts, after the cut to 61 bytes, not the ones the peer sent.
    engine::Log::Info("Player.SetupServerRpc > {}", Describe(type, nickname(), avatar()));
}

} // namespace Orvalis
