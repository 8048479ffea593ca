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

// What a connection's first read brings within the wait: an answer (some bytes), the server's close
// (an end of stream or a reset), or nothing yet.
enum class Heard { Answer, Closed, Nothing };
Heard Listen(int fd, std::chrono::milliseconds wait)
{
    pollfd ready{fd, POLLIN, 0};
    if (poll(&ready, 1, static_cast<int>(wait.count())) <= 0) {
        return Heard::Nothing;
    }
    char buffer[512];
    return recv(fd, buffer, sizeof buffer, MSG_DONTWAIT) > 0 ? Heard::Answer : Heard::Closed;
}

// Sends one keep-alive request and says what came back: its whole answer is read, so the connection
// is idle again afterwards. Only a connection that holds a worker answers.
Heard Ask(int fd, std::chrono::milliseconds wait)
{
    const std::string request = "GET /status HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
    send(fd, request.data(), request.size(), MSG_NOSIGNAL);
    Clock::time_point until = Clock::now() + wait;
    std::string answer;
    while (true) {
        std::size_t headEnd = answer.find("\r\n\r\n");
        std::size_t length = answer.find("Content-Length: ");
        if (headEnd != std::string::npos && length != std::string::npos &&
            answer.size() >= headEnd + 4 + std::stoul(answer.substr(length + 16))) {
            return Heard::Answer;
        }
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now());
        pollfd ready{fd, POLLIN, 0};
        if (poll(&ready, 1, static_cast<int>(std::max<long>(left.count(), 0))) <= 0) {
            return answer.empty() ? Heard::Nothing : Heard::Answer;
        }
        char buffer[512];
        ssize_t got = recv(fd, buffer, sizeof buffer, MSG_DONTWAIT);
        if (got <= 0) {
            return answer.empty() ? Heard::Closed : Heard::Answer;
        }
        answer.append(buffer, static_cast<std::size_t>(got));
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
    // Starved, /status would wait for a trickler's ten-second cut-off; on a loaded machine an answer
    // may still take a moment.
    EXPECT_LT(slowest, 2s);
    // None of these requests can ever end, so any close is the deadline's; on a loaded machine the
    // cut-off may come a little late.
    Clock::time_point cutOffBy = Clock::now() + 5s;
    int cut = 0;
    for (int fd : slow) {
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(cutOffBy - Clock::now());
        cut += ClosedByServer(fd, std::max(left, 100ms)) ? 1 : 0;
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
    // A connection answers only once a worker holds it, so after this all hundred count against the address.
    for (int fd : idle) {
        ASSERT_EQ(Ask(fd, 10'000ms), Heard::Answer);
    }
    int over = server->Connect("127.0.0.60");
    // A refused connection is closed unanswered; one let in would answer, however slowly.
    EXPECT_EQ(Ask(over, 10'000ms), Heard::Closed) << "the hundred-and-first connection of one address";
    close(over);
    // Starved, /status would wait for an idle connection's five-second cut-off.
    EXPECT_LT(StatusTime(*server), 2s) << "another address is served";
    for (int fd : idle) {
        EXPECT_EQ(Listen(fd, 0ms), Heard::Nothing) << "the hundred stay open";
        close(fd);
    }
    // The server frees the address's places as it notices the closes.
    Clock::time_point givenUpAt = Clock::now() + 10s;
    bool servedAgain = false;
    while (!servedAgain && Clock::now() < givenUpAt) {
        servedAgain = server->PostFrom("127.0.0.60", "/user/guest", {{"identifier", "after"}}).success;
        if (!servedAgain) {
            std::this_thread::sleep_for(100ms);
        }
    }
    EXPECT_TRUE(servedAgain) << "the address is served again once its connections close";
}

} // namespace
} // namespace backend::test
