// SPDX-License-Identifier: MIT
#pragma once

#include "server/Envelope.h"
#include "server/RouteServices.h"

namespace backend {

class FormFields;
class Router;

// The operations on the signed-in account (by its token): activation, deletion, and the avatar, e-mail,
// guest upgrade and nickname changes. Owned by BackendServer; holds references to its services.
class AccountRoutes {
public:
    explicit AccountRoutes(const RouteServices& services);
    void Bind(Router& router);

private:
    Envelope Activate(const FormFields& fields);
    Envelope Delete(const FormFields& fields);
    Envelope UpdateAvatar(const FormFields& fields);
    Envelope UpdateEmail(const FormFields& fields);
    Envelope UpdateGuest(const FormFields& fields);
    Envelope UpdateNickname(const FormFields& fields);

    RouteServices services;
};

} // namespace backend
