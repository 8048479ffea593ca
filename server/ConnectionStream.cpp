// SPDX-License-Identifier: MIT
#include "server/ConnectionStream.h"

#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace backend {
namespace {

// The longest single wait, so a stop is noticed soon.
constexpr std::chrono::milliseconds step(100);

// Numeric flags keep this from asking a name server, which could block the worker. On failure ip
// and port stay as the caller set them.
void NameOf(const sockaddr_storage& address, socklen_t length, std::string& ip, int& port)
{
    char host[NI_MAXHOST] = {};
    char service[NI_MAXSERV] = {};
    if (getnameinfo(reinterpret_cast<const sockaddr*>(&address), length, host, sizeof host, service,
                    sizeof service, NI_NUMERICHOST | NI_NUMERICSERV) == 0) {
        ip = host;
        port = std::atoi(service);
    }
}

} // namespace

// The socket is borrowed: the stream never closes it. The deadline starts out already reached, so
// nothing is read from the socket until StartRequest sets a real one.
ConnectionStream::ConnectionStream(int socket, Clock::duration timeoutForWrites,
                                   std::function<bool()> isStopping)
    : fd(socket), writeTimeout(timeoutForWrites), stopping(std::move(isStopping)), deadline(Clock::now())
{
}

bool ConnectionStream::Wait(short events, Clock::time_point until) const
{
    while (!stopping()) {
        Clock::time_point now = Clock::now();
        if (now >= until) {
            return false;
        }
        // With 250 ms left, this waits about 100, 100 and then 50 ms, asking stopping() before
        // each wait.
        auto wait = std::chrono::duration_cast<std::chrono::milliseconds>(
            std::min<Clock::duration>(until - now, step));
        pollfd ready{fd, events, 0};
        // A remainder under one millisecond is cut to 0, which would make poll return at once and
        // the loop spin; hence at least 1.
        int polled = poll(&ready, 1, static_cast<int>(std::max<long>(wait.count(), 1)));
        // An error or hang-up on the socket also counts as ready; the recv or send that follows
        // then reports it.
        if (polled > 0) {
            return true;
        }
        if (polled < 0 && errno != EINTR) {
            return false;
        }
    }
    return false;
}

bool ConnectionStream::AwaitRequest(Clock::duration idle)
{
    // Bytes left over from the previous read already belong to the next request, so there is no
    // need to wait for the socket.
    return start < end || Wait(POLLIN, Clock::now() + idle);
}

void ConnectionStream::StartRequest(Clock::time_point requestDeadline)
{
    deadline = requestDeadline;
}

// Called only when the buffer is empty, because it writes from the buffer's beginning over
// whatever was there.
bool ConnectionStream::Fill()
{
    while (Wait(POLLIN, deadline)) {
        ssize_t got = recv(fd, buffer.data(), buffer.size(), 0);
        if (got > 0) {
            start = 0;
            end = static_cast<std::size_t>(got);
            return true;
        }
        // Zero means the client has closed its side. This and a real error fail without setting
        // timedOut.
        if (got == 0 || (errno != EINTR && errno != EAGAIN)) {
            return false;
        }
    }
    // Reached whenever Wait gives up, so a server stop or a poll error marks the connection for
    // closing just as a passed deadline does.
    timedOut = true;
    return false;
}

bool ConnectionStream::is_readable() const
{
    return start < end || Wait(POLLIN, deadline);
}

bool ConnectionStream::is_writable() const
{
    return Wait(POLLOUT, Clock::now() + writeTimeout);
}

ssize_t ConnectionStream::read(char* data, size_t size)
{
    if (start == end && !Fill()) {
        return -1;
    }
    // May hand over fewer bytes than asked for; the rest takes another call. Buffered bytes are
    // given out even after the deadline.
    std::size_t taken = std::min(size, end - start);
    std::memcpy(data, buffer.data() + start, taken);
    start += taken;
    return static_cast<ssize_t>(taken);
}

ssize_t ConnectionStream::write(const char* data, size_t size)
{
    // Each write gets a fresh time limit, separate from the request's deadline.
    if (!is_writable()) {
        return -1;
    }
    ssize_t sent = 0;
    do {
        // MSG_NOSIGNAL turns a write to a closed connection into an error instead of a SIGPIPE
        // that would end the process. The count returned may be less than size.
        sent = send(fd, data, size, MSG_NOSIGNAL);
    } while (sent < 0 && errno == EINTR);
    return sent;
}

void ConnectionStream::get_remote_ip_and_port(std::string& ip, int& port) const
{
    sockaddr_storage address{};
    socklen_t length = sizeof address;
    if (getpeername(fd, reinterpret_cast<sockaddr*>(&address), &length) == 0) {
        NameOf(address, length, ip, port);
    }
}

void ConnectionStream::get_local_ip_and_port(std::string& ip, int& port) const
{
    sockaddr_storage address{};
    socklen_t length = sizeof address;
    if (getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) == 0) {
        NameOf(address, length, ip, port);
    }
}

socket_t ConnectionStream::socket() const
{
    return fd;
}

} // namespace backend
