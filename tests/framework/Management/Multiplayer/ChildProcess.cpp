// SPDX-License-Identifier: MIT
#include "ChildProcess.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>

// Starts a program with pipes on its stdin and stdout and collects its output while a test runs. A
// reader thread splits the output into lines and stores them under a mutex, and the waiting and
// query methods take the same mutex to look at them. The end of the child closes its side of the
// output pipe, which in turn ends the reader, so the destructor deals with the process first and
// joins the thread last.
extern char** environ;

namespace Orvalis::test {

ChildProcess::ChildProcess(std::vector<std::string> arguments, const std::string& stderrFile)
{
    int in[2];
    int out[2];
    // Close-on-exec keeps the parent's pipe ends out of the child. A child holding the write end
    // of its own stdin would never see it close. The copies made by dup2 below do not carry the
    // flag and so stay open.
    if (pipe2(in, O_CLOEXEC) != 0 || pipe2(out, O_CLOEXEC) != 0) {
        return;
    }
    // Append mode keeps what earlier processes wrote to the same file.
    int errors = open(stderrFile.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, errors, STDERR_FILENO);
    // These pointers refer to the strings in `arguments`, which was taken by value and lives until
    // the constructor returns.
    std::vector<char*> argv;
    for (std::string& argument : arguments) {
        argv.push_back(argument.data());
    }
    argv.push_back(nullptr);
    // The first argument is used as the path of the program; posix_spawn does not search PATH.
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) {
        pid = -1;
    }
    posix_spawn_file_actions_destroy(&actions);
    // The child has its own copies by now. If the parent kept out[1] open, the reader would never
    // reach the end of the output.
    close(in[0]);
    close(out[1]);
    close(errors);
    input = in[1];
    // Applies to the whole process: writing to a child that has ended then fails with an error
    // instead of ending the test program.
    signal(SIGPIPE, SIG_IGN);
    // The read end belongs to the thread from here on, which closes it when the output ends.
    reader = std::thread([this, fd = out[0]] { ReadLines(fd); });
}

ChildProcess::~ChildProcess()
{
    if (input >= 0) {
        close(input);
        input = -1;
    }
    if (pid > 0) {
        // Closing stdin ends a peer cleanly; give it a moment before forcing the end.
        for (int i = 0; i < 100 && waitpid(pid, nullptr, WNOHANG) == 0; ++i) {
            // 100 rounds of 20 ms give the child about two seconds.
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        // If the loop has already collected the child, this returns -1 and not 0, so no signal
        // goes to a process id that is no longer ours.
        if (waitpid(pid, nullptr, WNOHANG) == 0) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
        }
        pid = -1;
    }
    if (reader.joinable()) {
        // Only after the child has ended, because the reader blocks until the output is closed.
        reader.join();
    }
}

void ChildProcess::ReadLines(int fd)
{
    // Holds a line that is not yet complete: reads of "rea" and "dy\nne" store "ready" and leave
    // "ne" for the next read.
    std::string pending;
    char buffer[4096];
    for (ssize_t got; (got = read(fd, buffer, sizeof buffer)) > 0;) {
        pending.append(buffer, static_cast<std::size_t>(got));
        // Taken after the read, so waiting for output does not block the other methods.
        std::lock_guard<std::mutex> guard(lock);
        for (std::size_t end = pending.find('\n'); end != std::string::npos; end = pending.find('\n')) {
            printed.push_back(pending.substr(0, end));
            pending.erase(0, end + 1);
        }
        arrived.notify_all();
    }
    close(fd);
}

void ChildProcess::Send(const std::string& line)
{
    std::string text = line + "\n";
    if (input >= 0) {
        (void)!write(input, text.data(), text.size());
    }
}

std::optional<std::string> ChildProcess::WaitFor(const std::function<bool(const std::string&)>& match,
                                                 std::chrono::milliseconds limit, std::size_t from)
{
    std::unique_lock<std::mutex> guard(lock);
    std::optional<std::string> found;
    // The condition is tested before the first wait, so a line that is already there returns at
    // once. `match` runs with the mutex held and must not call a method of this object that locks
    // it.
    arrived.wait_for(guard, limit, [&] {
        // Passing an earlier lineCount() as `from` skips the lines printed before that moment.
        for (std::size_t i = from; i < printed.size(); ++i) {
            if (match(printed[i])) {
                found = printed[i];
                return true;
            }
        }
        return false;
    });
    return found;
}

std::optional<std::string> ChildProcess::WaitForPrefix(const std::string& prefix,
                                                       std::chrono::milliseconds limit, std::size_t from)
{
    return WaitFor([&prefix](const std::string& line) { return line.rfind(prefix, 0) == 0; }, limit, from);
}

bool ChildProcess::Printed(const std::string& fragment) const
{
    std::lock_guard<std::mutex> guard(lock);
    return std::any_of(printed.begin(), printed.end(), [&fragment](const std::string& line) {
        return line.find(fragment) != std::string::npos;
    });
}

std::size_t ChildProcess::lineCount() const
{
    std::lock_guard<std::mutex> guard(lock);
    return printed.size();
}

std::vector<std::string> ChildProcess::lines() const
{
    std::lock_guard<std::mutex> guard(lock);
    // A copy, since the reader may add lines as soon as the mutex is released.
    return printed;
}

int ChildProcess::Stop(bool crash)
{
    if (pid <= 0) {
        return -1;
    }
    kill(pid, crash ? SIGKILL : SIGTERM);
    int status = 0;
    waitpid(pid, &status, 0);
    // Marks the child as collected, so the destructor does not wait for it again.
    pid = -1;
    // A child ended by a signal has no exit status, which also holds for SIGTERM if the program
    // does not handle it.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

} // namespace Orvalis::test
