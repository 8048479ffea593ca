// SPDX-License-Identifier: MIT
#pragma once

#include <httplib.h>

#include <chrono>
#include <cstddef>
#include <mutex>
#include <string>
#include <unordered_map>

namespace backend {

// The HTTP server with its connections kept in check, so slow or many clients cannot take every worker:
// each connection holds a worker while it is open, so
// - a client address may keep only so many connections open at once (more are closed at once),
// - a request must arrive whole within a short deadline, however slowly it trickles,
// - a connection idle between requests is closed soon,
// - the pool has room for many more connections than one address may hold.
class GuardedHttpServer : public httplib::Server {
public:
    struct Limits {
        std::size_t workers = 256;
        std::size_t connectionsPerAddress = 100;
        std::chrono::milliseconds requestTime{10000};
        std::chrono::milliseconds idleTime{5000};
        std::chrono::milliseconds writeTime{5000};
        std::size_t requestsPerConnection = 1000;
    };

    GuardedHttpServer();
    explicit GuardedHttpServer(Limits limits);

    // The library listens with a backlog of five, which drops connections when many clients start at
    // once; call after binding.
    void WidenBacklog();

private:
    bool process_and_close_socket(socket_t socket) override;
    // Counts the connection against its address; false when the address has its fill open.
    bool Claim(const std::string& address);
    void Release(const std::string& address);
    bool Stopping() const;

    Limits limits;
    std::mutex lock;
    std::unordered_map<std::string, std::size_t> open;
};

} // namespace backend
