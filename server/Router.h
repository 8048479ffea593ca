// SPDX-License-Identifier: MIT
#pragma once

#include "server/Envelope.h"
#include "server/FormFields.h"

#include <functional>
#include <string>

namespace httplib {
class Server;
}

namespace backend {

// Puts operations at their paths on the HTTP server and answers every request, good or bad, with
// HTTP 200 and an envelope: an unknown path, a wrong method, an oversize or malformed body and an
// internal failure are refusals like any other.
class Router {
public:
    using Operation = std::function<Envelope(const FormFields&)>;
    // The same, also given the client's address, for operations limited per address.
    using OperationFrom = std::function<Envelope(const FormFields&, const std::string& address)>;

    // The server must outlive the router's handlers; both are owned by BackendServer.
    explicit Router(httplib::Server& server);

    // A form-encoded POST; the fields come from the body only.
    void Post(const std::string& path, Operation operation);
    void PostFrom(const std::string& path, OperationFrom operation);
    void Get(const std::string& path, std::function<Envelope()> operation);

private:
    httplib::Server& server;
};

} // namespace backend
