// SPDX-License-Identifier: MIT
#include "server/GuardedHttpServer.h"

#include "server/ConnectionStream.h"

#include <netdb.h>
#include <sys/socket.h>
#include <unistd.h>

namespace backend {
namespace {

// Serves each client connection under limits on time, on requests and on connections per address.
// process_and_close_socket finds the peer's address, takes a place with Claim, runs requests
// through a ConnectionStream, gives the place back and closes the socket. Worker threads share the
// map of open connections, so it is touched only under the lock.
std::string PeerAddress(int socket)
{
    sockaddr_storage address{};
    socklen_t length = sizeof address;
    char host[NI_MAXHOST] = {};
    if (getpeername(socket, reinterpret_cast<sockaddr*>(&address), &length) != 0 ||
        getnameinfo(reinterpret_cast<sockaddr*>(&address), length, host, sizeof host, nullptr, 0,
                    NI_NUMERICHOST) != 0) {
        return {};
    }
    return host;
}

} // namespace

GuardedHttpServer::GuardedHttpServer() : GuardedHttpServer(Limits{})
{
}

GuardedHttpServer::GuardedHttpServer(Limits connectionLimits) : limits(connectionLimits)
{
    // The library takes ownership of the pool and deletes it.
    new_task_queue = [workers = limits.workers] { return new httplib::ThreadPool(workers); };
}

void GuardedHttpServer::WidenBacklog()
{
    // Listening again on a socket that already listens just changes the length of its queue.
    if (svr_sock_ != INVALID_SOCKET) {
        ::listen(svr_sock_, SOMAXCONN);
    }
}

bool GuardedHttpServer::Stopping() const
{
    // The library resets this socket when it is told to stop, which ends the waits in every
    // ConnectionStream.
    return svr_sock_ == INVALID_SOCKET;
}

bool GuardedHttpServer::Claim(const std::string& address)
{
    std::lock_guard<std::mutex> guard(lock);
    // An address not seen before gets an entry with count 0.
    std::size_t& count = open[address];
    if (count >= limits.connectionsPerAddress) {
        return false;
    }
    ++count;
    return true;
}

void GuardedHttpServer::Release(const std::string& address)
{
    std::lock_guard<std::mutex> guard(lock);
    auto found = open.find(address);
    // Entries go at zero, so the map does not grow with every address ever seen. Each successful
    // Claim needs exactly one Release.
    if (found != open.end() && --found->second == 0) {
        open.erase(found);
    }
}

bool GuardedHttpServer::process_and_close_socket(socket_t socket)
{
    std::string address = PeerAddress(socket);
    bool served = false;
    if (Claim(address)) {
        ConnectionStream stream(socket, limits.writeTime, [this] { return Stopping(); });
        for (std::size_t request = 0;
             request < limits.requestsPerConnection && stream.AwaitRequest(limits.idleTime); ++request) {
            // Set only once the first bytes are there, so idle time does not eat into the
            // request's time.
            stream.StartRequest(ConnectionStream::Clock::now() + limits.requestTime);
            bool closed = false;
            // The second argument marks the last request allowed: with a limit of 3, it is true
            // for request 2.
            served = process_request(stream, request + 1 == limits.requestsPerConnection, closed, nullptr);
            if (!served || closed || stream.TimedOut()) {
                break;
            }
        }
        Release(address);
    }
    // Also reached when Claim refused, so a connection over the limit is closed without a reply.
    shutdown(socket, SHUT_RDWR);
    close(socket);
    return served;
}

} // namespace backend
