// SPDX-License-Identifier: MIT
#pragma once

#include "server/Envelope.h"

namespace backend {

class Database;
class FormFields;
class Router;

// Named records per user, keyed by name and type. Name and type are only ever values in SQL, never
// file names. A record is kept as the exact text sent and returned unchanged. Owned by BackendServer.
class StorageRoutes {
public:
    explicit StorageRoutes(Database& database);
    void Bind(Router& router);

private:
    // {"storages": [{"name", "type"}...]} in the order the records were first saved.
    Envelope Get(const FormFields& fields);
    Envelope Load(const FormFields& fields);
    Envelope Save(const FormFields& fields);
    Envelope Delete(const FormFields& fields);

    Database& database;
};

} // namespace backend
