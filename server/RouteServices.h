// SPDX-License-Identifier: MIT
#pragma once

namespace backend {

struct AbuseLimits;
class CodeService;
class Database;
class Outbox;
class PasswordHasher;
class SecretDigest;
class TokenService;

// What the account routes work with; everything is owned by BackendServer and outlives the routes.
struct RouteServices {
    Database& database;
    const PasswordHasher& hasher;
    const CodeService& codes;
    const TokenService& tokens;
    const SecretDigest& digest;
    Outbox& outbox;
    AbuseLimits& limits;
};

} // namespace backend
