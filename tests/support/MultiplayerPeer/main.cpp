// SPDX-License-Identifier: MIT
// One peer of a network session for the multiplayer suites: the framework's MultiplayerManager and
// Player in a frame loop on the manual clock, signed in to a real pibo-backend when given an account.
//
//   multiplayer-peer [--backend URL --email E --password P] [--relay HOST:PORT] [--local-port N]
//
// Commands, one per line on stdin (every line that has arrived is run in the same frame):
//   host local|online MAXPLAYERS    join local|online CODE    disconnect    quit
// Lines on stdout:
//   ready                                   signed in (or running without a user)
//   host true|false CODE / join true|false CODE   a start's answer and the session's code
//   players TYPE/NICKNAME/AVATAR|...        the session's players, after every change
//   disconnected                            the session ended
//   log LEVEL TEXT                          every log line
#include "base/Log.h"
#include "engine/App/Application.h"
#include "engine/App/FramePhase.h"
#include "engine/Net/NetEndpoint.h"
#include "engine/Net/RelayService.h"
#include "engine/Platform/PlatformServices.h"
#include "engine/Storage/KeyValueStore.h"
#include "engine/Storage/MemoryCredentialStore.h"
#include "framework/Management/Backend/BackendManager.h"
#include "framework/Management/Multiplayer/Components/Player.h"
#include "framework/Management/Multiplayer/MultiplayerManager.h"
#include "framework/Management/User/UserManager.h"

#include <poll.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <thread>

namespace {

using Orvalis::MultiplayerManager;
using Orvalis::MultiplayerMode;
using Orvalis::Player;

// Drives one session peer from text. main parses the options, sets up the log sink, storage and
// event subscriptions, then loops: read stdin, run the finished lines, step one frame.
// ReadCommands splits the input into lines and Run turns each into a call on the
// MultiplayerManager singleton. Results are printed by callbacks and subscriptions, so the order
// of output follows events and not simply the order of commands. The log sink prints through Say
// as well, so log lines and answers share one stream.
void Say(const std::string& line)
{
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fputc('\n', stdout);
    // A piped stdout is fully buffered, so without this flush a line could sit in the buffer while
    // the reading process waits for it.
    std::fflush(stdout);
}

void SayPlayers()
{
    // With no session the line is still printed, as "players " with nothing after it, so the
    // reader also sees the list become empty.
    const MultiplayerManager::Session* session = MultiplayerManager::instance()->session();
    std::string line = "players ";
    if (session != nullptr) {
        bool first = true;
        for (const auto& handle : session->players()) {
            // A null handle is skipped. The flag `first` is cleared only once a player has been
            // written, so a skipped handle leaves no stray separator.
            if (Player* player = handle.get()) {
                line += (first ? "" : "|") + std::string(engine::EnumName(player->type())) + "/" +
                        player->nickname() + "/" + player->avatar();
                first = false;
            }
        }
    }
    Say(line);
}

// Whole lines that have arrived on stdin since the last call; false once stdin has closed.
bool ReadCommands(std::string& pending, std::vector<std::string>& lines)
{
    pollfd wait{STDIN_FILENO, POLLIN, 0};
    // The zero timeout makes poll return at once, so the frame loop never blocks here; the loop
    // drains whatever is waiting in pieces of up to 512 bytes.
    while (poll(&wait, 1, 0) > 0) {
        char buffer[512];
        ssize_t got = read(STDIN_FILENO, buffer, sizeof buffer);
        // Zero bytes means the other end closed stdin; a read error is treated the same way.
        if (got <= 0) {
            return false;
        }
        pending.append(buffer, static_cast<std::size_t>(got));
    }
    // Only text ending in a newline is handed out. If "join lo" arrives now and "cal AB" with its
    // newline later, the first part stays in `pending` and the next call yields "join local AB".
    for (std::size_t end = pending.find('\n'); end != std::string::npos; end = pending.find('\n')) {
        lines.push_back(pending.substr(0, end));
        pending.erase(0, end + 1);
    }
    return true;
}

MultiplayerMode ModeOf(const std::string& word)
{
    // Any word but "online" selects Local, including the empty string left when the command names
    // no mode.
    return word == "online" ? MultiplayerMode::Online : MultiplayerMode::Local;
}

// Returns false only for "quit". An unknown verb or an empty line does nothing and keeps the peer
// running.
bool Run(const std::string& command)
{
    std::istringstream words(command);
    std::string verb;
    std::string mode;
    std::string argument;
    // Words missing from the command leave their strings empty, so "disconnect" needs no arguments
    // and a "host" without a number passes 0 players.
    words >> verb >> mode >> argument;
    MultiplayerManager* manager = MultiplayerManager::instance();
    if (verb == "host") {
        manager->StartHost(ModeOf(mode), std::atoi(argument.c_str()), [](bool started) {
            // The session is looked up when the answer arrives, not when the command was given,
            // and may be null, in which case the code after true or false is empty.
            const MultiplayerManager::Session* session = MultiplayerManager::instance()->session();
            Say(std::string("host ") + (started ? "true " : "false ") +
                (session != nullptr ? session->code() : ""));
        });
    } else if (verb == "join") {
        manager->StartClient(ModeOf(mode), argument, [](bool joined) {
            const MultiplayerManager::Session* session = MultiplayerManager::instance()->session();
            Say(std::string("join ") + (joined ? "true " : "false ") +
                (session != nullptr ? session->code() : ""));
        });
    } else if (verb == "disconnect") {
        manager->Disconnect();
    } else if (verb == "quit") {
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    std::string backend;
    std::string email;
    std::string password;
    std::uint16_t localPort = MultiplayerManager::defaultLocalPort;
    // Options are read in pairs, so a last option without a value is ignored, and an unknown one
    // is skipped together with its value.
    for (int i = 1; i + 1 < argc; i += 2) {
        std::string option = argv[i];
        std::string value = argv[i + 1];
        if (option == "--backend") {
            backend = value;
        } else if (option == "--email") {
            email = value;
        } else if (option == "--password") {
            password = value;
        } else if (option == "--relay") {
            engine::Result<engine::NetEndpoint> relay = engine::NetEndpoint::Parse(value);
            if (!relay) {
                std::fprintf(stderr, "multiplayer-peer: --relay: %s\n", relay.error().c_str());
                return 2;
            }
            engine::RelayService::Default().server(*relay);
        } else if (option == "--local-port") {
            localPort = static_cast<std::uint16_t>(std::atoi(value.c_str()));
        }
    }
    // Installed after the options are parsed, which is why a bad --relay is reported on stderr
    // with exit code 2 and not as a log line.
    engine::Log::SetSink([](engine::LogLevel level, std::string_view line) {
        Say("log " + std::string(engine::ToString(level)) + " " + std::string(line));
    });
    if (!backend.empty() && !Orvalis::BackendManager::ChooseServer(std::string_view(backend))) {
        return 2;
    }
    engine::Subscription poll = engine::Application::AddPhaseHook(engine::FramePhase::Input,
                                                                  [] { engine::PlatformServices::Poll(); });

    const char* dataHome = std::getenv("XDG_DATA_HOME");
    // The process id keeps peers that share a data directory apart: process 4711 uses
    // peer-4711.sqlite.
    std::filesystem::path storeFile = std::filesystem::path(dataHome != nullptr ? dataHome : ".") /
                                      ("peer-" + std::to_string(getpid()) + ".sqlite");
    auto keyValues = std::move(engine::KeyValueStore::Open(storeFile)).value();
    engine::MemoryCredentialStore credentials;
    Orvalis::UserManager* users = Orvalis::UserManager::instance();
    // Both stores are locals of main handed over by reference, so they must stay alive through the
    // frame loop and the closing frames. Set them before Login is called.
    users->stores(*keyValues, credentials);

    MultiplayerManager* manager = MultiplayerManager::instance();
    manager->localPort(localPort);
    engine::Subscription players = MultiplayerManager::onPlayersUpdated.Add([] { SayPlayers(); });
    engine::Subscription updates = Player::onPlayerUpdated.Add([](Player&) { SayPlayers(); });
    engine::Subscription ended = MultiplayerManager::onDisconnected.Add([] { Say("disconnected"); });

    bool signingIn = !email.empty();
    if (signingIn) {
        // The reply handler writes to a local of main, so it relies on main's frame still existing
        // when it runs.
        users->Login(email, password, false, [&signingIn](Orvalis::Request::Response reply) {
            signingIn = false;
            Say(reply.success ? "ready" : "log Error sign-in failed: " + reply.message);
        });
    } else {
        Say("ready");
    }

    // Each pass advances the game by 1/30 s but sleeps only 5 ms, so game time can run at up to
    // about six times real time.
    constexpr float frame = 1.0f / 30.0f;
    std::string pending;
    bool running = true;
    while (running) {
        std::vector<std::string> commands;
        running = ReadCommands(pending, commands);
        for (const std::string& command : commands) {
            // The short circuit drops the commands that follow a "quit" in the same batch; the
            // frame below is still stepped once more.
            running = running && Run(command);
        }
        engine::Application::StepFrame(frame);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // Leaving by "quit" or by a closed stdin ends the session here, and the three extra frames
    // give work that runs in the frame loop a chance to finish before exit.
    MultiplayerManager::instance()->Disconnect();
    engine::Application::StepFrames(3, frame);
    std::filesystem::remove(storeFile);
    return 0;
}
