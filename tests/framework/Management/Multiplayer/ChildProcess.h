// SPDX-License-Identifier: MIT
#pragma once

#include <sys/types.h>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace Orvalis::test {

// A program started with pipes on its stdin and stdout: commands go in as lines, and every line it
// prints is kept so a test can wait for one. Its stderr goes to a file. Destroying it closes stdin
// (a clean end for the programs here), waits a little, then kills what is left.
class ChildProcess {
public:
    ChildProcess(std::vector<std::string> arguments, const std::string& stderrFile);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    bool running() const { return pid > 0; }
    void Send(const std::string& line);
    // The first line printed from index `from` on that satisfies `match`, waiting up to `limit`.
    std::optional<std::string> WaitFor(const std::function<bool(const std::string&)>& match,
                                       std::chrono::milliseconds limit = std::chrono::seconds(10),
                                       std::size_t from = 0);
    std::optional<std::string> WaitForPrefix(const std::string& prefix,
                                             std::chrono::milliseconds limit = std::chrono::seconds(10),
                                             std::size_t from = 0);
    bool Printed(const std::string& fragment) const;
    std::size_t lineCount() const;
    std::vector<std::string> lines() const;

    // SIGTERM, or SIGKILL for a crash; waits for the end and returns the exit status (-1 when killed).
    int Stop(bool crash = false);

private:
    void ReadLines(int fd);

    pid_t pid = -1;
    int input = -1;
    std::thread reader;
    mutable std::mutex lock;
    std::condition_variable arrived;
    std::vector<std::string> printed;
};

} // namespace Orvalis::test
