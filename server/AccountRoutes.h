// SPDX-License-Identifier: MIT
#pragma once

#include "server/Envelope.h"

namespace backend {

class CodeService;
class Database;
class FormFields;
class Outbox;
class PasswordHasher;
class Router;

// The operations on the signed-in account (by its token): activation, deletion, and the avatar, e-mail,
// guest upgrade and nickname changes. Owned by BackendServer; holds references to its services.
class AccountRoutes {
public:
    AccountRoutes(Database& database, const PasswordHasher& hasher, const CodeService& codes, Outbox& outbox);
    void Bind(Router& router);

private:
    Envelope Activate(const FormFields& fields);
    Envelope Delete(const FormFields& fields);
    Envelope UpdateAvatar(const FormFields& fields);
    Envelope UpdateEmail(const FormFields& fields);
    Envelope UpdateGuest(const FormFields& fields);
    Envelope UpdateNickname(const FormFields& fields);

    Database& database;
    const PasswordHasher& hasher;
    const CodeService& codes;
    Outbox& outbox;
};

} // namespace backend
