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
//
// "# pibo-env: NAME=VALUE" sets a variable in the run's environment (LANG=es_ES.UTF-8 starts pibo in
// Spanish).
// "# guest-record: FILE" (a JSON file beside the script) makes the device a returning guest's: the
// guest is made on the backend with that saved game before the first run, and pibo signs it in by
// itself. "# expect-record: POINTER OP VALUE" checks that guest's saved game once the last run has
// ended: the number at POINTER compared (=, <, >) with VALUE, or a text compared with =. POINTER is a
// JSON pointer whose steps may also pick an array's element by a field: /rooms/[name=room_home]/wall.

#include "BackendProcess.h"
#include "engine/Storage/DeviceIdentifier.h"
#include "engine/Storage/KeyValueStore.h"
#include "framework/Management/User/UserManager.h"

#include <fcntl.h>
#include <nlohmann/json.hpp>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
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
    std::vector<std::string> environment;
    std::vector<std::string> lines;
};

struct RecordCheck {
    std::string pointer;
    std::string comparison;
    std::string value;
};

struct Script {
    std::vector<Run> runs{1};
    int expectedStatus = 0;
    std::filesystem::path guestRecord;
    std::vector<RecordCheck> recordChecks;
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
    const std::regex environment(R"(^#\s*pibo-env:\s*(\w+=\S*)\s*$)");
    const std::regex guestRecord(R"(^#\s*guest-record:\s*(\S+)\s*$)");
    const std::regex expectRecord(R"(^#\s*expect-record:\s*(\S+)\s+([=<>])\s+(.+?)\s*$)");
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
        } else if (std::regex_match(line, match, environment)) {
            script.runs.back().environment.push_back(match[1].str());
        } else if (std::regex_match(line, match, guestRecord)) {
            script.guestRecord = file.parent_path() / match[1].str();
        } else if (std::regex_match(line, match, expectRecord)) {
            script.recordChecks.push_back({match[1].str(), match[2].str(), match[3].str()});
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

// The guest account of this device on the backend, signed in: its token, or empty.
std::string GuestToken(const backend::test::BackendProcess& server, const std::string& identifier)
{
    const backend::test::Reply guest = server.Post("/user/guest", {{"identifier", identifier}});
    return guest.success ? guest.Data().value("token", "") : std::string();
}

// Makes the device in `directory` a guest's whose saved game is the JSON in `record`: the identifier
// in pibo's own store, as pibo keeps it, and the record on the backend under that guest.
std::optional<std::string> SeedGuest(const std::filesystem::path& directory,
                                     const std::filesystem::path& record,
                                     const backend::test::BackendProcess& server)
{
    std::ifstream in(record);
    const nlohmann::json game = nlohmann::json::parse(in, nullptr, false);
    if (game.is_discarded()) {
        std::cerr << "script-runner: " << record << " is not a JSON record\n";
        return std::nullopt;
    }
    std::filesystem::create_directories(directory / "pibo");
    engine::Result<std::unique_ptr<engine::KeyValueStore>> store =
        engine::KeyValueStore::Open(directory / "pibo" / engine::KeyValueStore::fileName);
    if (!store) {
        std::cerr << "script-runner: cannot open pibo's store: " << store.error() << "\n";
        return std::nullopt;
    }
    const std::string identifier = engine::DeviceIdentifier::Get(*store.value());
    (void)store.value()->SetString(Orvalis::UserManager::identifierKey, identifier);
    const std::string token = GuestToken(server, identifier);
    const backend::test::Reply saved = server.Post(
        "/storage/save", {{"token", token}, {"name", "Game"}, {"type", "GameData"}, {"data", game.dump()}});
    if (token.empty() || !saved.success) {
        std::cerr << "script-runner: the guest's saved game could not be stored\n";
        return std::nullopt;
    }
    return identifier;
}

// The value at a path of `Find` steps: a key, an index, or [FIELD=TEXT] for the array element whose
// FIELD holds TEXT. Null when nothing is there.
nlohmann::json Find(const nlohmann::json& root, const std::string& path)
{
    const nlohmann::json* at = &root;
    std::istringstream steps(path);
    std::string step;
    std::getline(steps, step, '/'); // the empty text before the first slash
    while (at != nullptr && std::getline(steps, step, '/')) {
        const nlohmann::json* next = nullptr;
        if (step.size() > 2 && step.front() == '[' && step.back() == ']' && at->is_array()) {
            const std::size_t equals = step.find('=');
            const std::string field = step.substr(1, equals - 1);
            const std::string text = step.substr(equals + 1, step.size() - equals - 2);
            for (const nlohmann::json& element : *at) {
                if (element.is_object() && element.value(field, "") == text) {
                    next = &element;
                    break;
                }
            }
        } else if (at->is_object() && at->contains(step)) {
            next = &(*at)[step];
        } else if (at->is_array() && !step.empty() &&
                   step.find_first_not_of("0123456789") == std::string::npos &&
                   std::stoul(step) < at->size()) {
            next = &(*at)[std::stoul(step)];
        }
        at = next;
    }
    return at != nullptr ? *at : nlohmann::json();
}

// Compares the guest's saved game on the backend with each check; false (and why) at the first miss.
bool CheckRecord(const std::vector<RecordCheck>& checks, const std::string& identifier,
                 const backend::test::BackendProcess& server)
{
    const backend::test::Reply loaded = server.Post(
        "/storage/load", {{"token", GuestToken(server, identifier)}, {"name", "Game"}, {"type", "GameData"}});
    const nlohmann::json game = nlohmann::json::parse(loaded.data, nullptr, false);
    if (!loaded.success || game.is_discarded()) {
        std::cerr << "script-runner: the guest's saved game could not be loaded\n";
        return false;
    }
    for (const RecordCheck& check : checks) {
        const nlohmann::json found = Find(game, check.pointer);
        bool held = false;
        if (found.is_number()) {
            const double value = std::stod(check.value);
            const double stored = found.get<double>();
            held = check.comparison == "="   ? stored == value
                   : check.comparison == "<" ? stored < value
                                             : stored > value;
        } else if (found.is_string()) {
            held = check.comparison == "=" && found.get<std::string>() == check.value;
        }
        if (!held) {
            std::cerr << "script-runner: the saved game has " << check.pointer << " = " << found.dump()
                      << ", expected " << check.comparison << " " << check.value << "\n";
            return false;
        }
    }
    return true;
}

pid_t StartPibo(const std::filesystem::path& directory, const std::string& output,
                const std::string& backendUrl, const Run& run, int* scriptInput)
{
    const std::vector<std::string>& options = run.options;
    // The runner's own environment, with the run's variables in place of any of the same name.
    std::vector<std::string> variables = run.environment;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string variable = *entry;
        const std::string name = variable.substr(0, variable.find('=') + 1);
        if (std::none_of(run.environment.begin(), run.environment.end(),
                         [&name](const std::string& set) { return set.starts_with(name); })) {
            variables.push_back(variable);
        }
    }
    std::vector<char*> envp;
    for (std::string& variable : variables) {
        envp.push_back(variable.data());
    }
    envp.push_back(nullptr);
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
    if (posix_spawn(&child, binary.c_str(), &actions, nullptr, argv.data(), envp.data()) != 0) {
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
    std::optional<std::string> guest;
    if (!script->guestRecord.empty()) {
        guest = SeedGuest(directory, script->guestRecord, server);
        if (!guest) {
            return 1;
        }
    }
    const Clock::time_point deadline = Clock::now() + runLimit;
    std::optional<int> status;
    std::map<std::string, std::size_t> usedCodes;
    for (std::size_t run = 0; run < script->runs.size(); ++run) {
        const bool last = run + 1 == script->runs.size();
        const std::filesystem::path output =
            directory /
            (run == 0 ? std::string("pibo-output.log") : "pibo-output-" + std::to_string(run + 1) + ".log");
        int input = -1;
        const pid_t pibo = StartPibo(directory, output.string(), backendUrl, script->runs[run], &input);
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
    if (!script->recordChecks.empty() && (!guest || !CheckRecord(script->recordChecks, *guest, server))) {
        if (!guest) {
            std::cerr << "script-runner: expect-record needs a guest-record\n";
        }
        return 1;
    }
    std::cout << "script-runner: " << argv[1] << " ended with status " << *status << " as expected\n";
    return 0;
}
