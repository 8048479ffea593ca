// SPDX-License-Identifier: MIT
// Plays one script through the real pibo against a real pibo-backend on a free loopback port, and
// checks that pibo ends with the status the script expects.
//
//   script-runner FILE
//
// The script is fed to `pibo --script -` line by line. A line may hold {code:EMAIL}: the runner waits
// until the backend has mailed the next code to EMAIL and puts it in its place, since only the outbox
// knows it. A comment line "# expect-status: N" sets the status the last run must end with (else 0).
// "# pibo-options: OPTIONS" adds options to pibo's command line (blank-separated), and "# next-run"
// starts pibo again once the run before it has ended with status 0, on the same data and backend: the
// lines after it are the new run's. pibo runs in $XDG_DATA_HOME, so the script's screenshots, pibo's
// logs (pibo-output.log, then pibo-output-2.log and so on) and the backend's files stay there.

#include "BackendProcess.h"

#include <fcntl.h>
#include <nlohmann/json.hpp>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// Longer than any script's own time-outs: past it, pibo is stuck and is ended.
constexpr auto runLimit = 240s;
constexpr auto codeLimit = 60s;

struct Run {
    std::vector<std::string> options;
    std::vector<std::string> lines;
};

struct Script {
    std::vector<Run> runs{1};
    int expectedStatus = 0;
};

std::optional<Script> ReadScript(const std::filesystem::path& file)
{
    std::ifstream in(file);
    if (!in) {
        return std::nullopt;
    }
    Script script;
    const std::regex expectation(R"(^#\s*expect-status:\s*(\d+)\s*$)");
    const std::regex options(R"(^#\s*pibo-options:(.*)$)");
    const std::regex nextRun(R"(^#\s*next-run\s*$)");
    std::string line;
    while (std::getline(in, line)) {
        std::smatch match;
        if (std::regex_match(line, match, expectation)) {
            script.expectedStatus = std::stoi(match[1].str());
        } else if (std::regex_match(line, match, options)) {
            std::istringstream words(match[1].str());
            for (std::string word; words >> word;) {
                script.runs.back().options.push_back(word);
            }
        } else if (std::regex_match(line, nextRun)) {
            script.runs.emplace_back();
            continue;
        }
        script.runs.back().lines.push_back(line);
    }
    return script;
}

// The codes mailed to `email` so far, oldest first.
std::vector<std::string> CodesFor(const backend::test::BackendProcess& server, const std::string& email)
{
    std::vector<std::string> codes;
    for (const nlohmann::json& mail : server.Mails()) {
        if (mail.is_object() && mail.value("to", "") == email && !mail.value("code", "").empty()) {
            codes.push_back(mail.value("code", ""));
        }
    }
    return codes;
}

// The line with each {code:EMAIL} filled in from the outbox: the first code mailed to EMAIL that no
// earlier line used, waited for when it has not come yet (the lines go to pibo long before it plays
// them). Nothing when no code came in time.
std::optional<std::string> FillCodes(std::string line, const backend::test::BackendProcess& server,
                                     std::map<std::string, std::size_t>& used)
{
    const std::regex placeholder(R"(\{code:([^}]+)\})");
    std::smatch match;
    while (std::regex_search(line, match, placeholder)) {
        const std::string email = match[1].str();
        const Clock::time_point deadline = Clock::now() + codeLimit;
        std::vector<std::string> codes = CodesFor(server, email);
        while (codes.size() <= used[email] && Clock::now() < deadline) {
            std::this_thread::sleep_for(100ms);
            codes = CodesFor(server, email);
        }
        if (codes.size() <= used[email]) {
            std::cerr << "script-runner: no new code was mailed to " << email << "\n";
            return std::nullopt;
        }
        const std::string code = codes[used[email]++];
        line.replace(static_cast<std::size_t>(match.position(0)), static_cast<std::size_t>(match.length(0)),
                     code);
    }
    return line;
}

pid_t StartPibo(const std::filesystem::path& directory, const std::string& output,
                const std::string& backendUrl, const std::vector<std::string>& options, int* scriptInput)
{
    const char* binaryDir = std::getenv("PIBO_BINARY_DIR");
    const std::string binary =
        (std::filesystem::path(binaryDir != nullptr ? binaryDir : "build") / "pibo").string();
    std::vector<std::string> arguments{binary, "--backend", backendUrl, "--script", "-"};
    arguments.insert(arguments.end(), options.begin(), options.end());
    std::vector<char*> argv;
    for (std::string& argument : arguments) {
        argv.push_back(argument.data());
    }
    argv.push_back(nullptr);

    int input[2];
    if (pipe2(input, O_CLOEXEC) != 0) {
        return -1;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, input[0], 0);
    posix_spawn_file_actions_addopen(&actions, 1, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    posix_spawn_file_actions_addchdir_np(&actions, directory.c_str());
    pid_t child = -1;
    if (posix_spawn(&child, binary.c_str(), &actions, nullptr, argv.data(), environ) != 0) {
        child = -1;
    }
    posix_spawn_file_actions_destroy(&actions);
    close(input[0]);
    *scriptInput = input[1];
    return child;
}

// pibo's exit status, or nothing when it had to be ended.
std::optional<int> WaitFor(pid_t child, Clock::time_point deadline)
{
    for (;;) {
        int status = 0;
        const pid_t done = waitpid(child, &status, WNOHANG);
        if (done == child) {
            return WIFEXITED(status) ? std::optional<int>(WEXITSTATUS(status)) : std::nullopt;
        }
        if (Clock::now() > deadline) {
            kill(child, SIGKILL);
            waitpid(child, &status, 0);
            std::cerr << "script-runner: pibo did not end in time and was stopped\n";
            return std::nullopt;
        }
        std::this_thread::sleep_for(50ms);
    }
}

bool HasFailureScreenshot(const std::filesystem::path& directory)
{
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(directory / "pibo", error)) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with("script-failed-line-") && name.ends_with(".png") && entry.file_size() > 0) {
            return true;
        }
    }
    return false;
}

void ShowOutput(const std::filesystem::path& output)
{
    std::ifstream in(output);
    std::cerr << "---- pibo's output ----\n" << in.rdbuf() << "\n----\n";
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: script-runner FILE\n";
        return 2;
    }
    const std::optional<Script> script = ReadScript(argv[1]);
    if (!script) {
        std::cerr << "script-runner: cannot read " << argv[1] << "\n";
        return 2;
    }
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome == nullptr) {
        std::cerr << "script-runner: XDG_DATA_HOME must name the run's own folder\n";
        return 2;
    }
    // Every run starts as a new installation: no remembered account, no settings.
    const std::filesystem::path directory = dataHome;
    std::filesystem::remove_all(directory);
    std::filesystem::create_directories(directory);
    signal(SIGPIPE, SIG_IGN);

    backend::test::BackendProcess server(directory / "backend");
    if (!server.running()) {
        std::cerr << "script-runner: pibo-backend did not start\n";
        return 1;
    }
    const std::string backendUrl = "http://127.0.0.1:" + std::to_string(server.port());
    const Clock::time_point deadline = Clock::now() + runLimit;
    std::optional<int> status;
    std::map<std::string, std::size_t> usedCodes;
    for (std::size_t run = 0; run < script->runs.size(); ++run) {
        const bool last = run + 1 == script->runs.size();
        const std::filesystem::path output =
            directory /
            (run == 0 ? std::string("pibo-output.log") : "pibo-output-" + std::to_string(run + 1) + ".log");
        int input = -1;
        const pid_t pibo =
            StartPibo(directory, output.string(), backendUrl, script->runs[run].options, &input);
        if (pibo <= 0) {
            std::cerr << "script-runner: pibo did not start\n";
            return 1;
        }
        for (const std::string& line : script->runs[run].lines) {
            std::optional<std::string> filled = FillCodes(line, server, usedCodes);
            if (!filled) {
                break;
            }
            filled->push_back('\n');
            // A write that fails means pibo has stopped reading: it ended, and its status tells why.
            if (write(input, filled->data(), filled->size()) != static_cast<ssize_t>(filled->size())) {
                break;
            }
        }
        close(input);
        status = WaitFor(pibo, deadline);

        const int expected = last ? script->expectedStatus : 0;
        bool passed = status == expected;
        if (passed && expected == 3 && !HasFailureScreenshot(directory)) {
            std::cerr << "script-runner: pibo failed as expected but left no screenshot of the failure\n";
            passed = false;
        }
        if (!passed) {
            std::cerr << "script-runner: run " << run + 1 << " of pibo ended with "
                      << (status ? std::to_string(*status) : "no status") << ", expected " << expected
                      << "\n";
            ShowOutput(output);
            return 1;
        }
    }
    std::cout << "script-runner: " << argv[1] << " ended with status " << *status << " as expected\n";
    return 0;
}
