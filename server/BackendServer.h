// SPDX-License-Identifier: MIT
#pragma once

#include "server/ServerOptions.h"

#include "base/Result.h"

#include <memory>

namespace backend {

struct AbuseLimits;
class AccountRoutes;
class AchievementRoutes;
class CodeService;
class GuardedHttpServer;
class Database;
class Outbox;
class Router;
class SecretDigest;
class StatusRoute;
class StorageRoutes;
class TokenService;
class UserRoutes;

// The whole service: the data file, the services and every route on one HTTP server bound to
// 127.0.0.1 only. Owns everything it uses; Stop may be called from another thread.
class BackendServer {
public:
    static engine::Result<std::unique_ptr<BackendServer>> Create(const ServerOptions& options);
    ~BackendServer();

    // Binds the loopback address at port (0: any free port) and returns the port bound.
    engine::Result<int> Bind(int port);
    // Serves until Stop; false when serving could not start.
    bool Serve();
    void Stop();

private:
    BackendServer() = default;

    std::unique_ptr<Database> database;
    std::unique_ptr<SecretDigest> digest;
    std::unique_ptr<PasswordHasher> hasher;
    std::unique_ptr<TokenService> tokens;
    std::unique_ptr<CodeService> codes;
    std::unique_ptr<Outbox> outbox;
    std::unique_ptr<AbuseLimits> limits;
    std::unique_ptr<GuardedHttpServer> http;
    std::unique_ptr<Router> router;
    std::unique_ptr<StatusRoute> status;
    std::unique_ptr<UserRoutes> users;
    std::unique_ptr<AccountRoutes> accounts;
    std::unique_ptr<AchievementRoutes> achievements;
    std::unique_ptr<StorageRoutes> storage;
};

} // namespace backend
