// SPDX-License-Identifier: MIT
#pragma once

#include "server/Envelope.h"

#include <cstdint>

namespace backend {

class Database;
class TokenService;
class FormFields;
class Router;

// Named records per user, keyed by name and type. Name and type are only ever values in SQL, never
// file names. A record is kept as the exact text sent and returned unchanged. Owned by BackendServer.
class StorageRoutes {
public:
    StorageRoutes(Database& database, const TokenService& tokens);
    void Bind(Router& router);

    // How many named records one account may keep; the game keeps a handful.
    static constexpr std::int64_t recordsPerAccount = 300;

private:
    // {"storages": [{"name", "type"}...]} in the order the records were first saved.
    Envelope Get(const FormFields& fields);
    Envelope Load(const FormFields& fields);
    Envelope Save(const FormFields& fields);
    Envelope Delete(const FormFields& fields);

    Database& database;
    const TokenService& tokens;
};

} // namespace backend
