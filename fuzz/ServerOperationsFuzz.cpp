// SPDX-License-Identifier: MIT
// Every backend operation with fuzzed form fields, through the real server on a loopback port: the
// first byte picks the operation (its top bit adds a live guest token), the rest is the form body.
// Whatever arrives, each reply must be HTTP 200 with an envelope, and never an internal failure.
#include "fuzz/FuzzSupport.h"

#include "engine/Data/JsonRecord.h"
#include "engine/Net/FormEncoding.h"
#include "server/BackendServer.h"
#include "server/ServerOptions.h"

#include <httplib.h>
#include <sodium.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

namespace {

constexpr std::array operations = {
    "/user/login",           "/user/guest",        "/user/register",        "/user/sendcode",
    "/user/update/password", "/user/activate",     "/user/delete",          "/user/update/avatar",
    "/user/update/email",    "/user/update/guest", "/user/update/nickname", "/achievement/get",
    "/achievement/set",      "/storage/get",       "/storage/load",         "/storage/save",
    "/storage/delete",
};

struct Backend {
    std::unique_ptr<backend::BackendServer> server;
    std::thread serving;
    std::unique_ptr<httplib::Client> client;
    std::string token;
    unsigned sinceToken = 0;
};

Backend& Running()
{
    static Backend* running = new Backend(); // lives until the process ends, as the fuzzer does
    return *running;
}

engine::Json Envelope(const httplib::Result& reply)
{
    fuzz::Require(static_cast<bool>(reply), "the server answers");
    fuzz::Require(reply->status == 200, "every answer is HTTP 200");
    engine::Result<engine::Json> envelope = engine::JsonRecord::ParseObject(reply->body);
    fuzz::Require(envelope.ok(), "every answer is a JSON envelope");
    fuzz::Require(envelope->contains("success") && (*envelope)["success"].is_boolean(),
                  "the envelope says success");
    return envelope.value();
}

// A guest signed in afresh now and then, since a fuzzed delete or sign-out may end the last one.
const std::string& Token(Backend& backend)
{
    if (backend.token.empty() || ++backend.sinceToken >= 256) {
        engine::Json envelope = Envelope(backend.client->Post("/user/guest", "identifier=fuzz-harness-device",
                                                              "application/x-www-form-urlencoded"));
        engine::Result<engine::Json> user =
            engine::JsonRecord::ParseObject(envelope.value("data", std::string()));
        backend.token = user ? user->value("token", std::string()) : std::string();
        backend.sinceToken = 0;
    }
    return backend.token;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::SilenceLog();
    if (sodium_init() < 0) {
        std::abort();
    }
    std::string folder = (std::filesystem::temp_directory_path() / "pibo-fuzz-XXXXXX").string();
    fuzz::Require(mkdtemp(folder.data()) != nullptr, "a data folder for the server");
    std::string data = folder + "/backend.sqlite";
    std::string outbox = folder + "/outbox.txt";
    const char* argv[] = {"pibo-backend", "--port",          "0",   "--data", data.c_str(), "--outbox",
                          outbox.c_str(), "--password-cost", "test"};
    engine::Result<backend::ServerOptions> options = backend::ServerOptions::Parse(std::size(argv), argv);
    fuzz::Require(options.ok(), "the server's options parse");
    auto created = backend::BackendServer::Create(options.value());
    fuzz::Require(created.ok(), "the server starts");
    Backend& backend = Running();
    backend.server = std::move(created).value();
    engine::Result<int> port = backend.server->Bind(0);
    fuzz::Require(port.ok(), "the server binds a port");
    backend.serving = std::thread([server = backend.server.get()] { server->Serve(); });
    backend.serving.detach();
    backend.client = std::make_unique<httplib::Client>("127.0.0.1", port.value());
    backend.client->set_keep_alive(true);
    backend.client->set_tcp_nodelay(
        true); // else each request waits on a delayed ACK between headers and body
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0) {
        return 0;
    }
    Backend& backend = Running();
    const char* path = operations[(data[0] & 0x7f) % operations.size()];
    std::string body(reinterpret_cast<const char*>(data + 1), size - 1);
    if ((data[0] & 0x80) != 0) {
        body = "token=" + engine::FormEncoding::EncodeComponent(Token(backend)) + "&" + body;
    }
    engine::Json envelope = Envelope(backend.client->Post(path, body, "application/x-www-form-urlencoded"));
    fuzz::Require(envelope.value("message", std::string()) != "error_server",
                  "no fuzzed field makes the server fail");
    return 0;
}
