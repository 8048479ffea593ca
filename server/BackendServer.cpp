// SPDX-License-Identifier: MIT
#include "server/BackendServer.h"

#include "base/PrivateFile.h"
#include "server/AbuseLimits.h"
#include "server/AccountRoutes.h"
#include "server/AchievementRoutes.h"
#include "server/CodeService.h"
#include "server/Database.h"
#include "server/DigestKeyFile.h"
#include "server/FieldRules.h"
#include "server/GuardedHttpServer.h"
#include "server/Outbox.h"
#include "server/RouteServices.h"
#include "server/Router.h"
#include "server/SecretDigest.h"
#include "server/StatusRoute.h"
#include "server/StorageRoutes.h"
#include "server/TokenService.h"
#include "server/Transaction.h"
#include "server/UserRoutes.h"

#include "base/Log.h"

#include <httplib.h>

#include <sys/socket.h>

namespace backend {
namespace {

// Builds the whole service from its options and runs it on the loopback address. Create prepares
// the folders, opens the database, builds the services in order of dependence and binds the
// routes; any step that fails returns an error instead of a server. The caller then calls Bind,
// and after it Serve, which blocks until Stop. The parts refer to one another by reference, and
// holding each through a unique_ptr keeps those references valid when the server's own pointer is
// moved.
constexpr const char* loopback = "127.0.0.1";

} // namespace

engine::Result<std::unique_ptr<BackendServer>> BackendServer::Create(const ServerOptions& options)
{
    using Created = engine::Result<std::unique_ptr<BackendServer>>;
    for (auto [file, isDefault] :
         {std::pair{&options.data, options.dataIsDefault}, std::pair{&options.key, options.keyIsDefault},
          std::pair{&options.outbox, options.outboxIsDefault}}) {
        // An empty path leaves no folder to prepare.
        if (file->empty()) {
            continue;
        }
        // A folder named by the operator must exist; the default one is made, private.
        const std::filesystem::path folder = file->parent_path();
        // With an error code, is_directory returns false instead of throwing, so a folder that
        // cannot be examined is reported like one that does not exist.
        std::error_code error;
        if (!isDefault && !folder.empty() && !std::filesystem::is_directory(folder, error)) {
            return Created::Fail("the folder " + folder.string() + " does not exist");
        }
        if (engine::Status made = engine::PrivateFile::CreateDirectory(folder); !made) {
            return Created::Fail(made.error());
        }
    }
    engine::Result<std::unique_ptr<Database>> opened = Database::Open(options.database);
    if (!opened) {
        return Created::Fail(opened.error());
    }
    // The constructor is private, so make_unique cannot call it. From here on, an early return
    // also destroys whatever has been built so far.
    std::unique_ptr<BackendServer> server(new BackendServer());
    server->database = std::move(opened).value();
    // Opening the key takes the database as well, so the database must already be in place.
    engine::Result<SecretDigest::Key> key = DigestKeyFile::Open(options.key, *server->database);
    if (!key) {
        return Created::Fail(key.error());
    }
    server->digest = std::make_unique<SecretDigest>(*key);
    server->hasher = std::make_unique<PasswordHasher>(options.passwordCost);
    server->tokens = std::make_unique<TokenService>(options.tokenLifetime);
    {
        // The inner scope ends this transaction before the rest of the server is built.
        Transaction transaction(*server->database);
        server->tokens->RemoveEnded(transaction);
        if (!transaction.Commit()) {
            return Created::Fail("cannot write " + server->database->Describe());
        }
    }
    server->codes = std::make_unique<CodeService>(options.codeLifetime, *server->digest);
    server->outbox = std::make_unique<Outbox>(options.outbox);
    server->limits = std::make_unique<AbuseLimits>();

    server->http = std::make_unique<GuardedHttpServer>();
    // A whole record, percent-encoded at worst three bytes for one, plus the other fields.
    server->http->set_payload_max_length(FieldRules::recordBytes * 3 + 64 * 1024);
    // Replies go out in more than one write; without this each one waits on the peer's delayed ACK.
    server->http->set_tcp_nodelay(true);
    // The library's default also sets SO_REUSEPORT, with which a second server on the same port starts
    // and the two split the connections; SO_REUSEADDR alone lets a restart bind at once, never twice.
    server->http->set_socket_options([](socket_t socket) {
        int yes = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    });

    server->router = std::make_unique<Router>(*server->http);
    server->status = std::make_unique<StatusRoute>(options.version, options.active);
    // Every pointer dereferenced here must be set by now. The routes built from this bundle use
    // the server's own services, not copies of them.
    RouteServices services{*server->database, *server->hasher, *server->codes, *server->tokens,
                           *server->digest,   *server->outbox, *server->limits};
    server->users = std::make_unique<UserRoutes>(services);
    server->accounts = std::make_unique<AccountRoutes>(services);
    server->achievements = std::make_unique<AchievementRoutes>(*server->database, *server->tokens);
    server->storage = std::make_unique<StorageRoutes>(*server->database, *server->tokens);

    server->status->Bind(*server->router);
    server->users->Bind(*server->router);
    server->accounts->Bind(*server->router);
    server->achievements->Bind(*server->router);
    server->storage->Bind(*server->router);

    engine::Log::Info("BackendServer: data in {}, mail to {}, version {}, {}", server->database->Describe(),
                      options.outbox.string(), options.version, options.active ? "Active" : "Inactive");
    return Created::Ok(std::move(server));
}

// Defined here because the header only forward-declares the member types, and unique_ptr needs
// them complete to delete them. Members go in reverse order of declaration: routes first, then the
// router and the HTTP server, and the database last.
BackendServer::~BackendServer() = default;

// Must succeed before Serve is called. Port 0 takes whichever port is free and returns its number;
// any other port is returned as given. Both paths widen the backlog only after the bind has
// succeeded.
engine::Result<int> BackendServer::Bind(int port)
{
    if (port == 0) {
        int bound = http->bind_to_any_port(loopback);
        if (bound <= 0) {
            return engine::Result<int>::Fail("no free port on 127.0.0.1");
        }
        http->WidenBacklog();
        return engine::Result<int>::Ok(bound);
    }
    if (!http->bind_to_port(loopback, port)) {
        return engine::Result<int>::Fail(
            "cannot listen on 127.0.0.1:" + std::to_string(port) +
            ": the port is in use (is another pibo-backend running?) or not allowed");
    }
    http->WidenBacklog();
    return engine::Result<int>::Ok(port);
}

bool BackendServer::Serve()
{
    return http->listen_after_bind();
}

// Makes the listen_after_bind call in Serve return.
void BackendServer::Stop()
{
    http->stop();
}

} // namespace backend
