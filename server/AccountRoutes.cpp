// SPDX-License-Identifier: MIT
#include "server/AccountRoutes.h"

#include "server/CodeService.h"
#include "server/FieldRules.h"
#include "server/FormFields.h"
#include "server/Outbox.h"
#include "server/PasswordHasher.h"
#include "server/Router.h"
#include "server/Session.h"
#include "server/TokenService.h"
#include "server/Transaction.h"
#include "server/UserStore.h"

namespace backend {

// Turns six POST requests about an account into database changes. Each handler reads and checks
// its form fields first, so a malformed request is refused before a transaction is opened. The
// rest happens in one transaction, and its reply leaves through Finish, Refuse or RefuseKeeping.
// Five handlers get their user from Session::Run, while Activate authenticates the token itself.
// Where a mailed code is needed, it is redeemed after the other checks and just before the change
// it permits.
AccountRoutes::AccountRoutes(const RouteServices& routeServices) : services(routeServices)
{
}

// The handlers capture this, so the object must stay in place and outlive every request the router
// passes to them.
void AccountRoutes::Bind(Router& router)
{
    router.Post("/user/activate", [this](const FormFields& fields) { return Activate(fields); });
    router.Post("/user/delete", [this](const FormFields& fields) { return Delete(fields); });
    router.Post("/user/update/avatar", [this](const FormFields& fields) { return UpdateAvatar(fields); });
    router.Post("/user/update/email", [this](const FormFields& fields) { return UpdateEmail(fields); });
    router.Post("/user/update/guest", [this](const FormFields& fields) { return UpdateGuest(fields); });
    router.Post("/user/update/nickname", [this](const FormFields& fields) { return UpdateNickname(fields); });
}

// The checks run in a fixed order: fields, token, ban, code. Any status other than Banned goes on
// to the code, so a correct activation code makes the account Active whatever it was before.
Envelope AccountRoutes::Activate(const FormFields& fields)
{
    std::optional<std::string> token = fields.Text("token", FieldRules::fieldLength);
    std::optional<std::string> code = fields.Text("code", FieldRules::fieldLength);
    if (!token || !code) {
        return Envelope::Refuse(Refusal::Request);
    }
    // Not a Session: the accounts that need activation are exactly the ones that may not use their token.
    Transaction transaction(services.database);
    std::optional<User> user = services.tokens.Authenticate(transaction, *token);
    if (!user) {
        return transaction.Refuse(Refusal::Token);
    }
    // A ban is lifted only by an administrator, never by a mailed code.
    if (user->status == UserStatus::Banned) {
        return transaction.Refuse(Refusal::UserBanned);
    }
    // Redeem returns a value only when it refuses, so entering this branch means the code did not
    // pass. The refusal goes out through RefuseKeeping, not Refuse, as in every handler here that
    // redeems a code.
    if (std::optional<Refusal> refusal =
            services.codes.Redeem(transaction, user->id, CodePurpose::Activation, *code)) {
        return transaction.RefuseKeeping(*refusal);
    }
    UserStore::SetStatus(transaction, user->id, UserStatus::Active);
    return transaction.Finish(Envelope::Success());
}

Envelope AccountRoutes::Delete(const FormFields& fields)
{
    std::optional<std::string> code = fields.Text("code", FieldRules::fieldLength);
    if (!code) {
        return Envelope::Refuse(Refusal::Request);
    }
    return Session::Run(
        services.database, services.tokens, fields, [&](Transaction& transaction, const User& user) {
            if (std::optional<Refusal> refusal =
                    services.codes.Redeem(transaction, user.id, CodePurpose::AccountChange, *code)) {
                return transaction.RefuseKeeping(*refusal);
            }
            // The account is marked, not erased: signing in again shows it as deleted and the game offers to
            // bring it back by code, records and achievements included. Its tokens end now.
            UserStore::SetStatus(transaction, user.id, UserStatus::Deleted);
            // Shares the transaction with the status change, so the mark and the end of the tokens
            // are committed together or not at all. The token that carried this request ends too.
            TokenService::RevokeAll(transaction, user.id);
            return transaction.Finish(Envelope::Success());
        });
}

// The one change here that asks for nothing beyond the token and its own field: no mailed code and
// no format check apart from the length limit.
Envelope AccountRoutes::UpdateAvatar(const FormFields& fields)
{
    std::optional<std::string> avatar = fields.Text("avatar", FieldRules::avatarLength);
    if (!avatar) {
        return Envelope::Refuse(Refusal::Request);
    }
    return Session::Run(services.database, services.tokens, fields,
                        [&](Transaction& transaction, const User& user) {
                            UserStore::SetAvatar(transaction, user.id, *avatar);
                            return transaction.Finish(Envelope::Success());
                        });
}

// Moves the account to a new address and puts it back to Unvalidated until that address is
// confirmed. The address is changed and the activation code issued inside the transaction, but the
// mail goes out after it.
Envelope AccountRoutes::UpdateEmail(const FormFields& fields)
{
    std::optional<std::string> code = fields.Text("code", FieldRules::fieldLength);
    std::optional<std::string> email = fields.Text("email", FieldRules::fieldLength);
    if (!code || !email) {
        return Envelope::Refuse(Refusal::Request);
    }
    if (!FieldRules::IsEmail(*email)) {
        return Envelope::Refuse(Refusal::FieldEmail);
    }
    // Declared outside the callback because the callback fills it and the mail step reads it after
    // the session has ended. It stays empty when the callback refuses early.
    std::string activation;
    Envelope reply = Session::Run(
        services.database, services.tokens, fields, [&](Transaction& transaction, const User& user) {
            std::optional<User> holder = UserStore::ByEmail(transaction, *email);
            // Only another account's address counts as taken. If user 7 submits the address user 7
            // already has, the ids match and the change goes on, which also makes the account
            // Unvalidated again. The check comes before Redeem, so a taken address is refused
            // without trying the code.
            if (holder && holder->id != user.id) {
                return transaction.Refuse(Refusal::UserExists);
            }
            if (std::optional<Refusal> refusal =
                    services.codes.Redeem(transaction, user.id, CodePurpose::AccountChange, *code)) {
                return transaction.RefuseKeeping(*refusal);
            }
            // The code proved the old address; the new one is proved by an activation code sent to it now.
            UserStore::SetEmail(transaction, user.id, *email);
            UserStore::SetStatus(transaction, user.id, UserStatus::Unvalidated);
            // Issued in the same transaction as the new address and status, so the account cannot
            // be committed as Unvalidated without the code that gets it out of that state.
            activation = services.codes.Issue(transaction, user.id, CodePurpose::Activation);
            Outbox::Record(transaction, *email, CodePurpose::Activation);
            return transaction.Finish(Envelope::Success());
        });
    // Mailed once the change is committed. It stands even if the mail cannot be written: the game's
    // activation flow asks for a new code at the next sign-in.
    if (reply.success()) {
        services.outbox.Send(*email, CodePurpose::Activation, activation);
    }
    return reply;
}

// Turns a guest into an account with an e-mail and password while keeping its user id, so rows
// stored under that id still belong to it.
Envelope AccountRoutes::UpdateGuest(const FormFields& fields)
{
    std::optional<std::string> email = fields.Text("email", FieldRules::fieldLength);
    std::optional<std::string> password = fields.Text("password", FieldRules::fieldLength);
    if (!email || !password) {
        return Envelope::Refuse(Refusal::Request);
    }
    if (!FieldRules::IsEmail(*email)) {
        return Envelope::Refuse(Refusal::FieldEmail);
    }
    // Hashed before the database turn, so the slow hash never holds other requests up.
    std::variant<std::string, Refusal> hash = services.hasher.HashNew(*password);
    // The variant holds either the hash or the reason the password was refused. Returning here on
    // a refusal is what lets the callback take the string with std::get without it throwing.
    if (const Refusal* refusal = std::get_if<Refusal>(&hash)) {
        return Envelope::Refuse(*refusal);
    }
    return Session::Run(services.database, services.tokens, fields,
                        [&](Transaction& transaction, const User& user) {
                            if (user.type != UserType::Guest) {
                                return transaction.Refuse(Refusal::UserNotGuest);
                            }
                            // Any holder at all is a conflict here, with no comparison of ids as
                            // in UpdateEmail.
                            if (UserStore::ByEmail(transaction, *email)) {
                                return transaction.Refuse(Refusal::UserExists);
                            }
                            UserStore::Upgrade(transaction, user.id, *email, std::get<std::string>(hash));
                            return transaction.Finish(Envelope::Success());
                        });
}

Envelope AccountRoutes::UpdateNickname(const FormFields& fields)
{
    std::optional<std::string> code = fields.Text("code", FieldRules::fieldLength);
    std::optional<std::string> nickname = fields.Text("nickname", FieldRules::fieldLength);
    if (!code || !nickname) {
        return Envelope::Refuse(Refusal::Request);
    }
    // Checked before the session starts, so a nickname that breaks the rules is refused without
    // the code being tried.
    if (!FieldRules::IsNickname(*nickname)) {
        return Envelope::Refuse(Refusal::FieldNickname);
    }
    return Session::Run(
        services.database, services.tokens, fields, [&](Transaction& transaction, const User& user) {
            if (std::optional<Refusal> refusal =
                    services.codes.Redeem(transaction, user.id, CodePurpose::AccountChange, *code)) {
                return transaction.RefuseKeeping(*refusal);
            }
            UserStore::SetNickname(transaction, user.id, *nickname);
            return transaction.Finish(Envelope::Success());
        });
}

} // namespace backend
