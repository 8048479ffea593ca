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

// The account operations that need no token: sign-in by e-mail or device, registration, sending a code,
// and the password reset by code. Owned by BackendServer; holds references to its services.
class UserRoutes {
public:
    UserRoutes(Database& database, const PasswordHasher& hasher, const CodeService& codes, Outbox& outbox);
    void Bind(Router& router);

private:
    Envelope Login(const FormFields& fields);
    Envelope LoginGuest(const FormFields& fields);
    Envelope Register(const FormFields& fields);
    Envelope SendCode(const FormFields& fields);
    Envelope UpdatePassword(const FormFields& fields);

    Database& database;
    const PasswordHasher& hasher;
    const CodeService& codes;
    Outbox& outbox;
};

} // namespace backend
