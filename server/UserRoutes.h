// SPDX-License-Identifier: MIT
#pragma once

#include "server/Envelope.h"
#include "server/RouteServices.h"

#include <string>

namespace backend {

class FormFields;
class Router;

// The account operations that need no token: sign-in by e-mail or device, registration, sending a code,
// and the password reset by code. Owned by BackendServer; holds references to its services.
class UserRoutes {
public:
    explicit UserRoutes(const RouteServices& services);
    void Bind(Router& router);

private:
    Envelope Login(const FormFields& fields);
    Envelope LoginGuest(const FormFields& fields, const std::string& address);
    Envelope Register(const FormFields& fields);
    Envelope SendCode(const FormFields& fields, const std::string& address);
    Envelope UpdatePassword(const FormFields& fields, const std::string& address);

    RouteServices services;
};

} // namespace backend
