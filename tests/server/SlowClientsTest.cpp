// SPDX-License-Identifier: MIT
#include "BackendTest.h"

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <thread>

namespace backend::test {
namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

// True when the server has closed the connection (an end of stream or a reset, after whatever answer it
// gave) within the wait.
bool ClosedByServer(int fd, std::chrono::milliseconds wait)
{
    Clock::time_point until = Clock::now() + wait;
    char buffer[512];
    while (true) {
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now());
        pollfd ready{fd, POLLIN, 0};
        if (poll(&ready, 1, static_cast<int>(std::max<long>(left.count(), 0))) <= 0) {
            return false;
        }
        if (recv(fd, buffer, sizeof buffer, MSG_DONTWAIT) <= 0) {
            return true;
        }
    }
}

// The time /status takes to answer, or a minute when it does not.
Clock::duration StatusTime(const BackendProcess& server)
{
    Clock::time_point asked = Clock::now();
    return server.Get("/status").success ? Clock::now() - asked : Clock::duration(60s);
}

using SlowClients = BackendTest;

// Each open connection holds a worker: clients that send their requests a byte at a time must neither
// starve the others nor hold their workers for longer than a request may take.
TEST_F(SlowClients, StatusAnswersWhileManyTrickleAndTheTricklersAreCutOff)
{
    const std::string request = "POST /user/login HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: "
                                "application/x-www-form-urlencoded\r\nContent-Length: 40\r\n\r\n";
    std::vector<int> slow;
    for (int i = 0; i < 64; ++i) {
        slow.push_back(server->Connect("127.0.0.1"));
        ASSERT_GE(slow.back(), 0) << i;
    }
    Clock::time_point started = Clock::now();
    std::size_t sent = 0;
    Clock::duration slowest{};
    while (Clock::now() - started < 12s) {
        for (int fd : slow) {
            send(fd, request.data() + sent % request.size(), 1, MSG_NOSIGNAL | MSG_DONTWAIT);
        }
        ++sent;
        if (Clock::now() - started < 4s) {
            slowest = std::max(slowest, StatusTime(*server));
        }
        std::this_thread::sleep_for(200ms);
    }
    EXPECT_LT(slowest, 1s);
    int cut = 0;
    for (int fd : slow) {
        cut += ClosedByServer(fd, 100ms) ? 1 : 0;
        close(fd);
    }
    EXPECT_EQ(cut, 64) << "a request still trickling after twelve seconds is cut off";
}

TEST_F(SlowClients, OneAddressCannotHoldEveryWorker)
{
    std::vector<int> idle;
    for (int i = 0; i < 100; ++i) {
        idle.push_back(server->Connect("127.0.0.60"));
        ASSERT_GE(idle.back(), 0) << i;
    }
    std::this_thread::sleep_for(300ms);
    int over = server->Connect("127.0.0.60");
    EXPECT_TRUE(ClosedByServer(over, 2000ms)) << "the hundred-and-first connection of one address";
    close(over);
    EXPECT_LT(StatusTime(*server), 1s) << "another address is served";
    for (int fd : idle) {
        EXPECT_FALSE(ClosedByServer(fd, 0ms));
        close(fd);
    }
    std::this_thread::sleep_for(300ms);
    EXPECT_TRUE(server->PostFrom("127.0.0.60", "/user/guest", {{"identifier", "after"}}).success);
}

} // namespace
} // namespace backend::test
