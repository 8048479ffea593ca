// SPDX-License-Identifier: MIT
#include "framework/Management/User/UserManager.h"

#include "engine/Core/Dispatcher.h"
#include "engine/Data/JsonRecord.h"
#include "engine/Platform/Regex.h"
#include "engine/Storage/DeviceIdentifier.h"
#include "engine/Storage/KeyValueStore.h"
#include "engine/Storage/SecretServiceCredentialStore.h"
#include "framework/Management/Backend/BackendManager.h"
#include "framework/Management/User/AccountKey.h"
#include "framework/Management/User/StartupSignIn.h"
#include "framework/Menu/NotificationMenu.h"

#include <algorithm>
#include <cctype>
#include <utility>

namespace Orvalis {
namespace {

// Turns account operations into form posts and, when a reply succeeds, updates the signed-in user,
// the remembered sign-in or both before the caller hears of it. Requests go out through Send;
// those that need a token pass through SendSigned first. Effects are handed the service as an
// argument, because it may be gone by the time a reply arrives. The e-mail and the guest
// identifier are kept in the key-value store, the password in the credential store. SendCode has
// to come before UpdatePassword for the service to know whose password is changing, since the code
// itself does not tell it.
const BackendData& Addresses()
{
    return BackendManager::instance()->data();
}

// The backend finds an account by its e-mail without regard to ASCII case, so two spellings that differ
// only in case are the same account here too.
bool SameEmail(std::string_view a, std::string_view b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        // The casts keep bytes above 127 from reaching tolower as negative values, for which its
        // behaviour is undefined.
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

// Characters, not bytes: the backend counts a password's length in code points, and so must the form.
std::size_t CharacterCount(std::string_view text)
{
    // In UTF-8 each byte after a character's first has the form 10xxxxxx, and those are skipped.
    // "é" is the bytes C3 A9: C3 masked with C0 gives C0 and counts, A9 gives 80 and does not, so
    // the result is 1.
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char byte) {
        return (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
    }));
}

} // namespace

void UserManager::Initialize(IInitializable::Callback callback)
{
    StartupSignIn::Run(std::move(callback));
}

void UserManager::stores(engine::KeyValueStore& keyValuesStore, engine::CredentialStore& credentialsStore)
{
    keyValueStore = &keyValuesStore;
    credentialStore = &credentialsStore;
}

engine::KeyValueStore& UserManager::keyValues()
{
    return keyValueStore != nullptr ? *keyValueStore : engine::KeyValueStore::Default();
}

engine::CredentialStore& UserManager::credentials()
{
    // Built at the first call, even when another store was given, and shared by later calls until
    // the program ends.
    static engine::SecretServiceCredentialStore device;
    return credentialStore != nullptr ? *credentialStore : device;
}

void UserManager::Send(const std::string& address, engine::FormFields fields,
                       std::function<void(UserManager&, Request::Response&)> effect, Callback callback)
{
    // The handle lets the reply outlive the service: once the service is gone it yields null, the
    // effect is skipped, and the caller still gets the reply.
    engine::Handle<UserManager> self = this;
    Request::Post(
        address, fields,
        [self, effect = std::move(effect), callback = std::move(callback)](Request::Response response) {
            UserManager* service = self.get();
            // The effect comes before the callback and takes the response by reference, so
            // SignedInUser can turn a success into a failure that the caller then sees.
            if (response.success && service != nullptr && effect) {
                effect(*service, response);
            }
            if (callback) {
                callback(std::move(response));
            }
        });
}

void UserManager::SendSigned(const std::string& address, engine::FormFields fields,
                             std::function<void(UserManager&, Request::Response&)> effect, Callback callback)
{
    if (!user) {
        // Nothing to send without a token; answered on the next frame like a reply.
        engine::Dispatcher::Post([callback = std::move(callback)] {
            if (callback) {
                callback(Request::Response{false, "error_token", ""});
            }
        });
        return;
    }
    // The token is copied as it stands now; a request already under way keeps the old one when
    // RenewToken replaces it.
    fields.insert(fields.begin(), {"token", user->token});
    Send(address, std::move(fields), std::move(effect), std::move(callback));
}

std::optional<UserData> UserManager::SignedInUser(Request::Response& response)
{
    // Two steps can fail: reading the text into UserResponse, and building UserData from it. An
    // error from the first is carried into the second result, so the single test below covers
    // both.
    engine::Result<UserResponse> wire = engine::JsonRecord::FromText<UserResponse>(response.data);
    engine::Result<UserData> built =
        wire ? UserData::From(wire.value()) : engine::Result<UserData>::Fail(wire.error());
    if (!built) {
        // A sign-in the game cannot read signs nobody in, and the caller hears a failure, not a success.
        response = Request::Response{false, "error_server", ""};
        return std::nullopt;
    }
    return std::move(built).value();
}

bool UserManager::RemembersAnotherAccount(const std::string& email)
{
    return keyValues().HasKey(emailKey) && !SameEmail(keyValues().GetString(emailKey), email);
}

void UserManager::Remember(const std::string& email, const std::optional<std::string>& password)
{
    (void)keyValues().SetString(emailKey, email);
    // Without a password the stored one stays untouched, which is what a change of address alone
    // needs.
    if (password) {
        credentials().Set(passwordKey, *password, TellIfNotRemembered);
    }
}

void UserManager::TellIfNotRemembered(engine::Status stored)
{
    // Once a run: every later sign-in would fail the same way, and the log already says why.
    static bool told = false;
    if (stored || told) {
        return;
    }
    told = true;
    if (NotificationMenu* notifications = NotificationMenu::instance()) {
        notifications->Open(Notification("error_password_not_remembered"));
    }
}

void UserManager::Forget(std::string_view key)
{
    // The key alone picks the store, so callers need not know where an entry is kept. Removing the
    // password reports to nobody.
    if (key == passwordKey) {
        credentials().Delete(key, nullptr);
    } else {
        (void)keyValues().DeleteKey(key);
    }
}

void UserManager::Login(std::string email, std::string password, bool rememberData, Callback callback)
{
    // The form takes copies because the effect needs both values again after the reply.
    engine::FormFields fields{{"email", email}, {"password", password}};
    Send(
        Addresses().userLogin, std::move(fields),
        [email, password = std::move(password), rememberData](UserManager& service,
                                                              Request::Response& response) {
            // On an unreadable user the effect stops here, leaving the current user and everything
            // remembered as they were.
            std::optional<UserData> signedIn = SignedInUser(response);
            if (!signedIn) {
                return;
            }
            service.user = std::move(signedIn);
            onUserUpdated.Raise(*service.user);
            // An Unvalidated account is still signed in and announced, but not stored. When
            // nothing is stored, an earlier remembered e-mail and password also stay in place.
            if (rememberData && service.user->status != UserStatus::Unvalidated) {
                service.Remember(email, password);
            }
            service.Forget(identifierKey);
        },
        std::move(callback));
}

void UserManager::LoginGuest(Callback callback)
{
    Send(
        Addresses().userLoginGuest, {{"identifier", engine::DeviceIdentifier::Get(keyValues())}},
        [](UserManager& service, Request::Response& response) {
            std::optional<UserData> signedIn = SignedInUser(response);
            if (!signedIn) {
                return;
            }
            service.user = std::move(signedIn);
            onUserUpdated.Raise(*service.user);
            // The mirror of Login: a guest sign-in drops the e-mail and password and keeps the
            // identifier, while an account sign-in drops the identifier.
            service.Forget(emailKey);
            service.Forget(passwordKey);
            (void)service.keyValues().SetString(identifierKey,
                                                engine::DeviceIdentifier::Get(service.keyValues()));
        },
        std::move(callback));
}

void UserManager::Register(std::string nickname, std::string email, std::string password, Callback callback)
{
    // There is no local effect, so the reply goes straight to the caller and neither the user nor
    // the stores change.
    Send(Addresses().userRegister,
         {{"nickname", std::move(nickname)}, {"email", std::move(email)}, {"password", std::move(password)}},
         nullptr, std::move(callback));
}

void UserManager::SendCode(std::string email, Callback callback)
{
    // The form is filled before the address is moved into the effect; the other way round it would
    // be sent empty. The address is recorded only on success, and a later code's address replaces
    // it.
    engine::FormFields fields{{"email", email}};
    Send(
        Addresses().userSendCode, std::move(fields),
        [email = std::move(email)](UserManager& service, Request::Response&) { service.codeEmail = email; },
        std::move(callback));
}

void UserManager::Activate(std::string code, Callback callback)
{
    SendSigned(
        Addresses().userActivate, {{"code", std::move(code)}},
        [](UserManager& service, Request::Response&) {
            // The user may have signed out between the request and its reply, so the record is
            // tested again here. The sign-in is not stored at this point: this method has no
            // password to remember.
            if (service.user) {
                service.user->status = UserStatus::Active;
                onUserUpdated.Raise(*service.user);
            }
        },
        std::move(callback));
}

void UserManager::Delete(std::string code, Callback callback)
{
    // Success leaves the user and the remembered sign-in in place; clearing them takes a call to
    // Logout.
    SendSigned(Addresses().userDelete, {{"code", std::move(code)}}, nullptr, std::move(callback));
}

void UserManager::UpdateAvatar(std::string avatar, Callback callback)
{
    engine::FormFields fields{{"avatar", avatar}};
    SendSigned(
        Addresses().userUpdateAvatar, std::move(fields),
        [avatar = std::move(avatar)](UserManager& service, Request::Response&) {
            if (service.user) {
                // The effect applies the value that was sent; the reply's data is not read.
                service.user->avatar = avatar;
                onUserUpdated.Raise(*service.user);
            }
        },
        std::move(callback));
}

void UserManager::UpdateEmail(std::string code, std::string email, Callback callback)
{
    engine::FormFields fields{{"code", std::move(code)}, {"email", email}};
    // Taken now, because the reply may find the user signed out or changed. It is empty only
    // without a user, and then SendSigned sends nothing and the effect never runs.
    const std::string previous = user ? user->email : std::string();
    SendSigned(
        Addresses().userUpdateEmail, std::move(fields),
        [email = std::move(email), previous](UserManager& service, Request::Response&) {
            // Pairing this account's new address with another account's remembered password would make
            // the next automatic sign-in fail; that other sign-in stays as it was.
            if (!service.RemembersAnotherAccount(previous)) {
                // No password is passed, so one already stored now goes with the new address.
                service.Remember(email, std::nullopt);
            }
            if (service.user) {
                // ChangeEmail comes first, so listeners that keep data per account learn of a new
                // key before onUserUpdated announces the user.
                service.ChangeEmail(email);
                onUserUpdated.Raise(*service.user);
            }
        },
        std::move(callback));
}

void UserManager::UpdateGuest(std::string email, std::string password, Callback callback)
{
    engine::FormFields fields{{"email", email}, {"password", password}};
    SendSigned(
        Addresses().userUpdateGuest, std::move(fields),
        [email = std::move(email), password = std::move(password)](UserManager& service, Request::Response&) {
            // The address changes before the stores do, because AccountKey::Of is given the
            // key-value store too: both keys are worked out from the same stored values.
            if (service.user) {
                service.ChangeEmail(email);
            }
            // The guest now has an e-mail and password, and these take the identifier's place as
            // the remembered sign-in.
            service.Remember(email, password);
            service.Forget(identifierKey);
        },
        std::move(callback));
}

void UserManager::UpdatePassword(std::string code, std::string password, Callback callback)
{
    engine::FormFields fields{{"code", std::move(code)}, {"password", password}};
    // The callback given to Send does not receive the service, so it needs a handle of its own.
    engine::Handle<UserManager> self = this;
    Send(
        Addresses().userUpdatePassword, std::move(fields),
        [password](UserManager& service, Request::Response&) {
            // The code belongs to the account it was mailed to. A remembered e-mail of another account
            // keeps its own password, so the next automatic sign-in still works.
            bool sameAccount = service.codeEmail && !service.RemembersAnotherAccount(*service.codeEmail);
            if (!service.keyValues().HasKey(emailKey) || sameAccount) {
                service.credentials().Set(passwordKey, password, TellIfNotRemembered);
            }
        },
        [self, password, callback = std::move(callback)](Request::Response response) mutable {
            UserManager* service = self.get();
            // A new password ends every token of the account: the signed-in user's own change signs in
            // again with it, or every later save and achievement would be refused.
            const bool ownAccount = service != nullptr && response.success && service->user &&
                                    service->codeEmail &&
                                    SameEmail(*service->codeEmail, service->user->email);
            // Covers a failed reply, a change made while signed out, and a code mailed to an
            // account other than the signed-in one: the caller is answered at once.
            if (!ownAccount) {
                if (callback) {
                    callback(std::move(response));
                }
                return;
            }
            // The caller's answer waits until the new token is in, so a signed request made from
            // the callback can use it. It gets the reply to the password change, whatever the
            // renewal brought.
            service->RenewToken(password, [response = std::move(response), callback = std::move(callback)] {
                if (callback) {
                    callback(response);
                }
            });
        });
}

void UserManager::RenewToken(const std::string& password, std::function<void()> done)
{
    // Needs a signed-in user; UpdatePassword checks for one just before calling.
    engine::FormFields fields{{"email", user->email}, {"password", password}};
    Send(
        Addresses().userLogin, std::move(fields),
        [](UserManager& service, Request::Response& response) {
            std::optional<UserData> signedIn = SignedInUser(response);
            // Only the token is taken over, without an event; the rest of the record stays. If the
            // sign-in fails or the user has signed out meanwhile, nothing is replaced.
            if (signedIn && service.user) {
                service.user->token = signedIn->token;
            }
        },
        [done = std::move(done)](Request::Response) { done(); });
}

void UserManager::UpdateNickname(std::string code, std::string nickname, Callback callback)
{
    engine::FormFields fields{{"code", std::move(code)}, {"nickname", nickname}};
    SendSigned(
        Addresses().userUpdateNickname, std::move(fields),
        [nickname = std::move(nickname)](UserManager& service, Request::Response&) {
            if (service.user) {
                service.user->nickname = nickname;
                onUserUpdated.Raise(*service.user);
            }
        },
        std::move(callback));
}

void UserManager::ChangeEmail(const std::string& email)
{
    // The old key has to be worked out before the address is overwritten, since it is derived from
    // the user. The user must be set. If both keys come out equal, no event is raised.
    const std::string before = AccountKey::Of(*user, keyValues());
    user->email = email;
    const std::string after = AccountKey::Of(*user, keyValues());
    if (after != before) {
        onAccountKeyChanged.Raise(before, after);
    }
}

void UserManager::Logout()
{
    // codeEmail is kept, so a code mailed before signing out still names its account for
    // UpdatePassword.
    user.reset();
    Forget(emailKey);
    Forget(passwordKey);
    Forget(identifierKey);
}

bool UserManager::ValidateNickname(std::string_view nickname)
{
    // Two or more ASCII letters, digits, dots, underscores or hyphens: "Jo" passes, "J" is too
    // short, and "Jo Ann" fails on the space.
    return engine::Regex::IsMatch(nickname, "^[A-Za-z0-9._-]{2,}$");
}

bool UserManager::ValidateEmail(std::string_view email)
{
    return engine::Regex::IsMatch(email, R"(^\S+@\S+\.\S+$)");
}

// "Passw0rd" passes with eight characters, a capital, a small letter and a digit. "Éassw0rd" also
// has eight but fails, since only A to Z count as capitals.
bool UserManager::ValidatePassword(std::string_view password)
{
    // The pattern's classes and line-break rule are tested on the bytes; its eight-character minimum is
    // counted in characters, since a byte pattern would let four two-byte letters pass as eight.
    return CharacterCount(password) >= 8 &&
           engine::Regex::IsMatch(password, "^(?=.*?[A-Z])(?=.*?[a-z])(?=.*?[0-9]).{1,}$");
}

} // namespace Orvalis
