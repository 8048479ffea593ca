// SPDX-License-Identifier: MIT
#include "server/UserRoutes.h"

#include "server/CodeService.h"
#include "server/FieldRules.h"
#include "server/FormFields.h"
#include "server/Outbox.h"
#include "server/PasswordHasher.h"
#include "server/Router.h"
#include "server/TokenService.h"
#include "server/Transaction.h"
#include "server/UserStore.h"

#include <fmt/format.h>
#include <sodium.h>

namespace backend {

UserRoutes::UserRoutes(Database& db, const PasswordHasher& passwordHasher, const CodeService& codeService,
                       Outbox& mail)
    : database(db), hasher(passwordHasher), codes(codeService), outbox(mail)
{
}

void UserRoutes::Bind(Router& router)
{
    router.Post("/user/login", [this](const FormFields& fields) { return Login(fields); });
    router.Post("/user/guest", [this](const FormFields& fields) { return LoginGuest(fields); });
    router.Post("/user/register", [this](const FormFields& fields) { return Register(fields); });
    router.Post("/user/sendcode", [this](const FormFields& fields) { return SendCode(fields); });
    router.Post("/user/update/password", [this](const FormFields& fields) { return UpdatePassword(fields); });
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
        Transaction transaction(database);
        user = UserStore::ByEmail(transaction, *email);
        if (!transaction.ok()) {
            return Envelope::Refuse(Refusal::Server);
        }
    }
    // Hashing runs outside the database lock; an unknown address and a wrong password read the same.
    if (!user || !hasher.Verify(user->passwordHash, *password)) {
        return Envelope::Refuse(Refusal::UserCredentials);
    }
    // Every status signs in, so the game can show what a banned, deleted or unconfirmed account needs;
    // such a token is good for nothing but activation.
    Transaction transaction(database);
    user = UserStore::ById(transaction, user->id);
    if (!user) {
        return transaction.Refuse(Refusal::UserCredentials);
    }
    std::string token = TokenService::Issue(transaction, user->id);
    return transaction.Finish(Envelope::Success(user->Response(token)));
}

Envelope UserRoutes::LoginGuest(const FormFields& fields)
{
    std::optional<std::string> identifier = fields.Text("identifier", FieldRules::identifierLength);
    if (!identifier) {
        return Envelope::Refuse(Refusal::Request);
    }
    // The identifier signs a guest in by itself, so it is kept like a token: as its digest only.
    SecretDigest::Bytes digest = SecretDigest::Of(*identifier);
    Transaction transaction(database);
    std::optional<User> user = UserStore::ByIdentifier(transaction, digest);
    if (!user) {
        User guest;
        guest.type = UserType::Guest;
        guest.status = UserStatus::Active;
        guest.nickname = fmt::format("Guest{:04}", randombytes_uniform(10000));
        std::optional<std::int64_t> id = UserStore::Insert(transaction, guest, digest);
        if (!id) {
            return Envelope::Refuse(Refusal::Server);
        }
        guest.id = *id;
        user = guest;
    }
    std::string token = TokenService::Issue(transaction, user->id);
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
    std::variant<std::string, Refusal> hash = hasher.HashNew(*password);
    if (const Refusal* refusal = std::get_if<Refusal>(&hash)) {
        return Envelope::Refuse(*refusal);
    }
    Transaction transaction(database);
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
    if (!UserStore::Insert(transaction, user, std::nullopt)) {
        return Envelope::Refuse(Refusal::Server);
    }
    return transaction.Finish(Envelope::Success());
}

Envelope UserRoutes::SendCode(const FormFields& fields)
{
    std::optional<std::string> email = fields.Text("email", FieldRules::fieldLength);
    if (!email) {
        return Envelope::Refuse(Refusal::Request);
    }
    if (!FieldRules::IsEmail(*email)) {
        return Envelope::Refuse(Refusal::FieldEmail);
    }
    Transaction transaction(database);
    std::optional<User> user = UserStore::ByEmail(transaction, *email);
    if (!user) {
        return transaction.Refuse(Refusal::UserNotFound);
    }
    if (user->status == UserStatus::Banned) {
        return transaction.Refuse(Refusal::UserBanned);
    }
    CodePurpose purpose = user->status == UserStatus::Active ? CodePurpose::AccountChange : CodePurpose::Activation;
    std::string code = codes.Issue(transaction, user->id, purpose);
    if (!transaction.Commit() || !outbox.Send(user->email, purpose, code)) {
        return Envelope::Refuse(Refusal::Server);
    }
    return Envelope::Success();
}

Envelope UserRoutes::UpdatePassword(const FormFields& fields)
{
    std::optional<std::string> code = fields.Text("code", FieldRules::fieldLength);
    std::optional<std::string> password = fields.Text("password", FieldRules::fieldLength);
    if (!code || !password) {
        return Envelope::Refuse(Refusal::Request);
    }
    std::variant<std::string, Refusal> hash = hasher.HashNew(*password);
    if (const Refusal* refusal = std::get_if<Refusal>(&hash)) {
        return Envelope::Refuse(*refusal);
    }
    Transaction transaction(database);
    std::variant<std::int64_t, Refusal> owner = codes.Claim(transaction, *code);
    if (const Refusal* refusal = std::get_if<Refusal>(&owner)) {
        return transaction.RefuseKeeping(*refusal);
    }
    std::optional<User> user = UserStore::ById(transaction, std::get<std::int64_t>(owner));
    if (!user || user->status == UserStatus::Banned) {
        return transaction.RefuseKeeping(user ? Refusal::UserBanned : Refusal::CodeInvalid);
    }
    // Tokens stay valid: the game keeps playing with its token after changing the password.
    UserStore::SetPasswordHash(transaction, user->id, std::get<std::string>(hash));
    return transaction.Finish(Envelope::Success());
}

} // namespace backend
