// SPDX-License-Identifier: MIT
#include "server/BackendServer.h"

#include "server/AccountRoutes.h"
#include "server/AchievementRoutes.h"
#include "server/CodeService.h"
#include "server/Database.h"
#include "server/FieldRules.h"
#include "server/Outbox.h"
#include "server/Router.h"
#include "server/StatusRoute.h"
#include "server/StorageRoutes.h"
#include "server/UserRoutes.h"

#include "engine/Core/Log.h"

#include <httplib.h>

namespace backend {
namespace {

constexpr const char* loopback = "127.0.0.1";
// Enough workers for the game, the tools and a test's parallel clients; each kept-alive connection
// holds one while it is open.
constexpr std::size_t workers = 16;

} // namespace

engine::Result<std::unique_ptr<BackendServer>> BackendServer::Create(const ServerOptions& options)
{
    using Created = engine::Result<std::unique_ptr<BackendServer>>;
    engine::Result<std::unique_ptr<Database>> opened = Database::Open(options.data);
    if (!opened) {
        return Created::Fail(opened.error());
    }
    std::unique_ptr<BackendServer> server(new BackendServer());
    server->database = std::move(opened).value();
    server->hasher = std::make_unique<PasswordHasher>(options.passwordCost);
    server->codes = std::make_unique<CodeService>(options.codeLifetime);
    server->outbox = std::make_unique<Outbox>(options.outbox);

    server->http = std::make_unique<httplib::Server>();
    server->http->new_task_queue = [] { return new httplib::ThreadPool(workers); };
    // A whole record, percent-encoded at worst three bytes for one, plus the other fields.
    server->http->set_payload_max_length(FieldRules::recordBytes * 3 + 64 * 1024);
    // Replies go out in more than one write; without this each one waits on the peer's delayed ACK.
    server->http->set_tcp_nodelay(true);

    server->router = std::make_unique<Router>(*server->http);
    server->status = std::make_unique<StatusRoute>(options.version, options.active);
    server->users = std::make_unique<UserRoutes>(*server->database, *server->hasher, *server->codes, *server->outbox);
    server->accounts =
        std::make_unique<AccountRoutes>(*server->database, *server->hasher, *server->codes, *server->outbox);
    server->achievements = std::make_unique<AchievementRoutes>(*server->database);
    server->storage = std::make_unique<StorageRoutes>(*server->database);

    server->status->Bind(*server->router);
    server->users->Bind(*server->router);
    server->accounts->Bind(*server->router);
    server->achievements->Bind(*server->router);
    server->storage->Bind(*server->router);

    engine::Log::Info("BackendServer: data in {}, mail to {}, version {}, {}", options.data.string(),
                      options.outbox.string(), options.version, options.active ? "Active" : "Inactive");
    return Created::Ok(std::move(server));
}

BackendServer::~BackendServer() = default;

engine::Result<int> BackendServer::Bind(int port)
{
    if (port == 0) {
        int bound = http->bind_to_any_port(loopback);
        return bound > 0 ? engine::Result<int>::Ok(bound) : engine::Result<int>::Fail("no free port on 127.0.0.1");
    }
    if (!http->bind_to_port(loopback, port)) {
        return engine::Result<int>::Fail("cannot bind 127.0.0.1:" + std::to_string(port));
    }
    return engine::Result<int>::Ok(port);
}

bool BackendServer::Serve()
{
    return http->listen_after_bind();
}

void BackendServer::Stop()
{
    http->stop();
}

} // namespace backend
