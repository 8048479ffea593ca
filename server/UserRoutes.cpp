// SPDX-License-Identifier: MIT
#include "server/UserRoutes.h"

#include "server/AbuseLimits.h"
#include "server/CodeService.h"
#include "server/FieldRules.h"
#include "server/FormFields.h"
#include "server/Outbox.h"
#include "server/PasswordHasher.h"
#include "server/Router.h"
#include "server/SecretDigest.h"
#include "server/TokenService.h"
#include "server/Transaction.h"
#include "server/UserStore.h"

#include <fmt/format.h>
#include <sodium.h>

namespace backend {

UserRoutes::UserRoutes(const RouteServices& routeServices) : services(routeServices)
{
}

void UserRoutes::Bind(Router& router)
{
    using From = const std::string&;
    router.Post("/user/login", [this](const FormFields& fields) { return Login(fields); });
    router.PostFrom("/user/guest",
                    [this](const FormFields& fields, From address) { return LoginGuest(fields, address); });
    router.Post("/user/register", [this](const FormFields& fields) { return Register(fields); });
    router.PostFrom("/user/sendcode",
                    [this](const FormFields& fields, From address) { return SendCode(fields, address); });
    router.PostFrom("/user/update/password", [this](const FormFields& fields, From address) {
        return UpdatePassword(fields, address);
    });
}

Envelope UserRoutes::Login(const FormFields& fields)
{
    std::optional<std::string> email = fields.Text("email", FieldRules::fieldLength);
    std::optional<std::string> password = fields.Text("password", FieldRules::fieldLength);
    if (!email || !password) {
        return Envelope::Refuse(Refusal::Request);
    }
    std::optional<User> user;
    {
        Transaction transaction(services.database);
        user = UserStore::ByEmail(transaction, *email);
        if (!transaction.ok()) {
            return Envelope::Refuse(Refusal::Server);
        }
    }
    // Hashing runs outside the database lock; an unknown address and a wrong password read the same.
    if (!user || !services.hasher.Verify(user->passwordHash, *password)) {
        return Envelope::Refuse(Refusal::UserCredentials);
    }
    // Every status signs in, so the game can show what a banned, deleted or unconfirmed account needs;
    // such a token is good for nothing but activation.
    Transaction transaction(services.database);
    user = UserStore::ById(transaction, user->id);
    if (!user) {
        return transaction.Refuse(Refusal::UserCredentials);
    }
    std::string token = services.tokens.Issue(transaction, user->id);
    return transaction.Finish(Envelope::Success(user->Response(token)));
}

Envelope UserRoutes::LoginGuest(const FormFields& fields, const std::string& address)
{
    std::optional<std::string> identifier = fields.Text("identifier", FieldRules::identifierLength);
    if (!identifier) {
        return Envelope::Refuse(Refusal::Request);
    }
    // The identifier signs a guest in by itself, so it is kept only as its keyed digest.
    SecretDigest::Bytes digest = services.digest.Of(*identifier);
    Transaction transaction(services.database);
    std::optional<User> user = UserStore::ByIdentifier(transaction, digest);
    if (!user) {
        // A guest made before the server had its key: moved to the keyed digest now.
        user = UserStore::ByIdentifier(transaction, SecretDigest::Plain(*identifier));
        if (user) {
            UserStore::SetIdentifier(transaction, user->id, digest);
        }
    }
    if (!user) {
        if (!services.limits.guestsPerAddress.Take(transaction, address)) {
            return transaction.Refuse(Refusal::UserGuestLimit);
        }
        User guest;
        guest.type = UserType::Guest;
        guest.status = UserStatus::Active;
        guest.nickname = fmt::format("Guest{:04}", randombytes_uniform(10000));
        if (std::optional<std::int64_t> id = UserStore::Insert(transaction, guest, digest)) {
            guest.id = *id;
            user = guest;
        } else {
            // The same device's first sign-in, sent twice at once, made the guest in the other request.
            user = UserStore::ByIdentifier(transaction, digest);
        }
        if (!user) {
            return Envelope::Refuse(Refusal::Server);
        }
    }
    std::string token = services.tokens.Issue(transaction, user->id);
    return transaction.Finish(Envelope::Success(user->Response(token)));
}

Envelope UserRoutes::Register(const FormFields& fields)
{
    std::optional<std::string> nickname = fields.Text("nickname", FieldRules::fieldLength);
    std::optional<std::string> email = fields.Text("email", FieldRules::fieldLength);
    std::optional<std::string> password = fields.Text("password", FieldRules::fieldLength);
    if (!nickname || !email || !password) {
        return Envelope::Refuse(Refusal::Request);
    }
    if (!FieldRules::IsNickname(*nickname)) {
        return Envelope::Refuse(Refusal::FieldNickname);
    }
    if (!FieldRules::IsEmail(*email)) {
        return Envelope::Refuse(Refusal::FieldEmail);
    }
    std::variant<std::string, Refusal> hash = services.hasher.HashNew(*password);
    if (const Refusal* refusal = std::get_if<Refusal>(&hash)) {
        return Envelope::Refuse(*refusal);
    }
    Transaction transaction(services.database);
    if (UserStore::ByEmail(transaction, *email)) {
        return transaction.Refuse(Refusal::UserExists);
    }
    // A new account is confirmed later: the game's activation flow asks for the code when it signs in.
    User user;
    user.type = UserType::Player;
    user.status = UserStatus::Unvalidated;
    user.nickname = *nickname;
    user.email = *email;
    user.passwordHash = std::get<std::string>(hash);
    // None also when the same address was registered meanwhile, by a request on another server.
    if (!UserStore::Insert(transaction, user, std::nullopt)) {
        return transaction.Refuse(Refusal::UserExists);
    }
    return transaction.Finish(Envelope::Success());
}

Envelope UserRoutes::SendCode(const FormFields& fields, const std::string& address)
{
    std::optional<std::string> email = fields.Text("email", FieldRules::fieldLength);
    if (!email) {
        return Envelope::Refuse(Refusal::Request);
    }
    if (!FieldRules::IsEmail(*email)) {
        return Envelope::Refuse(Refusal::FieldEmail);
    }
    // Every mailed code is one more live code to guess at, so neither a client nor an account may ask
    // for many. The client's request counts whatever follows, so the refusals below keep it.
    Transaction transaction(services.database);
    if (!services.limits.codesPerAddress.Take(transaction, address)) {
        return transaction.Refuse(Refusal::CodeLimit);
    }
    std::optional<User> user = UserStore::ByEmail(transaction, *email);
    if (!user) {
        return transaction.RefuseKeeping(Refusal::UserNotFound);
    }
    if (user->status == UserStatus::Banned) {
        return transaction.RefuseKeeping(Refusal::UserBanned);
    }
    if (!services.limits.codesPerAccount.Take(transaction, std::to_string(user->id))) {
        return transaction.RefuseKeeping(Refusal::CodeLimit);
    }
    CodePurpose purpose =
        user->status == UserStatus::Active ? CodePurpose::AccountChange : CodePurpose::Activation;
    std::string code = services.codes.Issue(transaction, user->id, purpose);
    Outbox::Record(transaction, user->email, purpose);
    if (!transaction.Commit() || !services.outbox.Send(user->email, purpose, code)) {
        return Envelope::Refuse(Refusal::Server);
    }
    return Envelope::Success();
}

Envelope UserRoutes::UpdatePassword(const FormFields& fields, const std::string& address)
{
    std::optional<std::string> code = fields.Text("code", FieldRules::fieldLength);
    std::optional<std::string> password = fields.Text("password", FieldRules::fieldLength);
    if (!code || !password) {
        return Envelope::Refuse(Refusal::Request);
    }
    // The code alone names the account, so a miss counts against no account's tries: misses are
    // slowed per client and over all clients instead. Every try is a miss until it proves otherwise.
    // The try is taken in a transaction of its own, committed before the slow hash, so tries sent at
    // once to any server see each other.
    GuessBackoff& guesses = services.limits.resetGuesses;
    {
        Transaction admission(services.database);
        if (!guesses.Admit(admission, address)) {
            return admission.Refuse(Refusal::CodeAttempts);
        }
        if (!admission.Commit()) {
            return Envelope::Refuse(Refusal::Server);
        }
    }
    std::variant<std::string, Refusal> hash = services.hasher.HashNew(*password);
    Transaction transaction(services.database);
    if (const Refusal* refusal = std::get_if<Refusal>(&hash)) {
        guesses.Refund(transaction, address);
        return transaction.RefuseKeeping(*refusal);
    }
    std::variant<std::int64_t, Refusal> owner = services.codes.Claim(transaction, *code);
    if (const Refusal* refusal = std::get_if<Refusal>(&owner)) {
        if (*refusal != Refusal::CodeInvalid) {
            guesses.Refund(transaction, address);
        }
        return transaction.RefuseKeeping(*refusal);
    }
    guesses.Refund(transaction, address);
    std::optional<User> user = UserStore::ById(transaction, std::get<std::int64_t>(owner));
    if (!user || user->status == UserStatus::Banned) {
        return transaction.RefuseKeeping(user ? Refusal::UserBanned : Refusal::CodeInvalid);
    }
    // A reset is how a player takes an account back from whoever knew the old password, so every
    // session ends with it; the game reaches this form only while signed out.
    UserStore::SetPasswordHash(transaction, user->id, std::get<std::string>(hash));
    TokenService::RevokeAll(transaction, user->id);
    return transaction.Finish(Envelope::Success());
}

} // namespace backend
