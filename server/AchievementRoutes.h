// SPDX-License-Identifier: MIT
#pragma once

#include "server/Envelope.h"

namespace backend {

class Database;
class TokenService;
class FormFields;
class Router;

// Achievement values per user, by name. Owned by BackendServer.
class AchievementRoutes {
public:
    AchievementRoutes(Database& database, const TokenService& tokens);
    void Bind(Router& router);

private:
    // {"achievements": [{"name", "value"}...]} in the order the achievements were first set.
    Envelope Get(const FormFields& fields);
    Envelope Set(const FormFields& fields);

    Database& database;
    const TokenService& tokens;
};

} // namespace backend
