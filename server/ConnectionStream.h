// SPDX-License-Identifier: MIT
#pragma once

#include <httplib.h>

#include <array>
#include <chrono>
#include <functional>

namespace backend {

// One client connection as the HTTP library reads and writes it, with time limits that a slow client
// cannot stretch: every request must arrive whole before its deadline, however it trickles in, and
// each write must find room within the write time-out. Reads are buffered, and the buffer lives as long
// as the connection, so bytes of a next request read early are kept for it.
class ConnectionStream : public httplib::Stream {
public:
    using Clock = std::chrono::steady_clock;

    // stopping is asked between short waits, so a stopping server never waits out a deadline.
    ConnectionStream(int socket, Clock::duration writeTimeout, std::function<bool()> stopping);

    // Waits up to the time given for the first byte of a next request; false when none came.
    bool AwaitRequest(Clock::duration idle);
    // Starts the next request's deadline.
    void StartRequest(Clock::time_point deadline);
    // Whether a read ran out of time: the library then answers the broken request, and the connection
    // must be closed rather than kept for another.
    bool TimedOut() const { return timedOut; }

    bool is_readable() const override;
    bool is_writable() const override;
    ssize_t read(char* data, size_t size) override;
    ssize_t write(const char* data, size_t size) override;
    void get_remote_ip_and_port(std::string& ip, int& port) const override;
    void get_local_ip_and_port(std::string& ip, int& port) const override;
    socket_t socket() const override;

private:
    // Polls for the events until the deadline, in short steps; false on time-out, stop or error.
    bool Wait(short events, Clock::time_point deadline) const;
    bool Fill();

    int fd;
    Clock::duration writeTimeout;
    std::function<bool()> stopping;
    Clock::time_point deadline;
    std::array<char, 16 * 1024> buffer{};
    std::size_t start = 0;
    std::size_t end = 0;
    bool timedOut = false;
};

} // namespace backend
