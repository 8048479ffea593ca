// SPDX-License-Identifier: MIT
#pragma once

#include "base/Result.h"
#include "engine/Core/Event.h"
#include "framework/Base/IInitializable.h"
#include "framework/Base/Request.h"
#include "framework/Base/Singleton.h"
#include "framework/Management/User/UserData.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {
class CredentialStore;
class KeyValueStore;
} // namespace engine

namespace Orvalis {

// The account service: the signed-in user and its token, the backend's user operations, the sign-in
// remembered on this device, and the field checks of the account forms.
//
// Each operation returns at once; when its reply comes (on a later frame) it applies its local effect if
// the reply succeeded, raises onUserUpdated where stated, then hands the envelope to `callback` (which
// may be empty). A failed reply changes nothing. Nothing here logs; tokens and passwords go only to the
// backend and to the protected credential store.
class UserManager : public Singleton<UserManager>, public IInitializable {
public:
    using Callback = std::function<void(Request::Response)>;

    static constexpr std::string_view emailKey = "UserManager.Email";
    static constexpr std::string_view passwordKey = "UserManager.Password"; // credential store only
    static constexpr std::string_view identifierKey = "UserManager.Identifier";

    // Raised with the user after a successful Login, LoginGuest, Activate, UpdateAvatar, UpdateEmail and
    // UpdateNickname; never after the other operations.
    inline static engine::Event<const UserData&> onUserUpdated;
    // Raised with the account's key before and after (AccountKey) when a successful UpdateEmail or
    // UpdateGuest gives the signed-in account a new one, so what is kept per account can follow it.
    inline static engine::Event<const std::string&, const std::string&> onAccountKeyChanged;

    // The start-up sign-in (StartupSignIn): answers success only once an active account is signed in.
    void Initialize(IInitializable::Callback callback) final;

    // The signed-in user; null before the first sign-in and after Logout.
    const UserData* data() const { return user ? &*user : nullptr; }

    // Remembers email and password only when rememberData is set and the account is not Unvalidated;
    // every successful login forgets the guest identifier.
    void Login(std::string email, std::string password, bool rememberData, Callback callback);
    // Signs in this device's guest account; forgets a remembered e-mail and password.
    void LoginGuest(Callback callback);
    // Registering does not sign in.
    void Register(std::string nickname, std::string email, std::string password, Callback callback);
    // The backend mails a code to the address; the code serves the next code-protected operation.
    void SendCode(std::string email, Callback callback);

    // These need a signed-in user; without one they answer a failed envelope ("error_token") on the
    // next frame and send nothing.
    void Activate(std::string code, Callback callback);
    void Delete(std::string code, Callback callback);
    void UpdateAvatar(std::string avatar, Callback callback);
    void UpdateEmail(std::string code, std::string email, Callback callback);
    // The record says Guest until the next sign-in.
    void UpdateGuest(std::string email, std::string password, Callback callback);
    void UpdateNickname(std::string code, std::string nickname, Callback callback);

    // Needs no sign-in: the code names the account (the forgotten-password path). The backend ends every
    // token of the account; when it is the signed-in user's, the service signs in again with the new
    // password before calling back, so the session goes on.
    void UpdatePassword(std::string code, std::string password, Callback callback);

    // Signs out and forgets the remembered e-mail, password and guest identifier. No request, no event.
    void Logout();

    static bool ValidateNickname(std::string_view nickname);
    static bool ValidateEmail(std::string_view email);
    static bool ValidatePassword(std::string_view password);

    // Where the sign-in is remembered: the device's stores unless a test gives others, which must
    // outlive the service.
    void stores(engine::KeyValueStore& keyValues, engine::CredentialStore& credentials);
    engine::KeyValueStore& keyValues();
    engine::CredentialStore& credentials();

private:
    // Posts to the operation's address; on success runs `effect` with the reply (when the service still
    // lives), then calls back.
    void Send(const std::string& address, engine::FormFields fields,
              std::function<void(UserManager&, Request::Response&)> effect, Callback callback);
    // Like Send, for operations that carry the signed-in user's token as their first field.
    void SendSigned(const std::string& address, engine::FormFields fields,
                    std::function<void(UserManager&, Request::Response&)> effect, Callback callback);
    // Replaces the signed-in user's token with a fresh one from a sign-in with this password; `done` runs
    // when the reply is in, whatever it says.
    void RenewToken(const std::string& password, std::function<void()> done);
    // A sign-in reply's user: builds it or turns the reply into a failure.
    static std::optional<UserData> SignedInUser(Request::Response& response);
    // Whether the device remembers the sign-in of an account other than the one with this e-mail.
    bool RemembersAnotherAccount(const std::string& email);
    void Remember(const std::string& email, const std::optional<std::string>& password);
    // Shows one toast per run when the keyring would not keep the password.
    static void TellIfNotRemembered(engine::Status stored);
    // Sets the signed-in user's address and raises onAccountKeyChanged when that renames the account.
    void ChangeEmail(const std::string& email);
    void Forget(std::string_view key);

    std::optional<UserData> user;
    // The address the newest code was mailed to this run: the account that code's operation changes.
    std::optional<std::string> codeEmail;
    engine::KeyValueStore* keyValueStore = nullptr;
    engine::CredentialStore* credentialStore = nullptr;
};

} // namespace Orvalis
