// SPDX-License-Identifier: MIT
#pragma once

#include "engine/App/Application.h"
#include "engine/Platform/DateTime.h"

#include <optional>
#include <string>

// The options pibo is started with, read once by main. Parse either fills every field or says what to
// exit with: zero after --help, two after a bad or unknown option (CLI11 has printed why).
struct CommandLine {
    engine::Application::RunOptions run;
    bool testScene = false;
    bool holdStartup = false;
    bool showSettings = false;
    bool showAccount = false;
    bool showFridge = false;
    // One of the house's screens (see MenuPreview) to open once the house is ready; empty opens none.
    std::string showMenu;
    // The store button and the wallet open the clothes catalogue instead of the coin store, so the
    // wardrobe can be played before the bedroom's closet leads there.
    bool storeOpensWardrobe = false;
    // "rewarded" or "interstitial" asks for that advert once start-up has finished; empty asks none.
    std::string showAdvert;
    // A minigame's name ("Highway") opens a round of it on the minigame host once start-up has
    // finished, with no minigame scene yet: empty opens none.
    std::string playMinigame;
    std::optional<std::string> backend;
    // The local date and time the game starts at, going on with real time from there (--local-time or
    // $PIBO_LOCAL_TIME): scripted play pins the day, so the seasonal events and the time passed while
    // the game was closed are the same on every run. Empty runs on the device's clock.
    std::optional<engine::DateTime> localTime;
    // Commands to play, one a line, from this file ("-": standard input); empty plays by hand.
    std::string script;

    // Present when the process must stop at once with this exit code.
    std::optional<int> exitCode;

    static CommandLine Parse(int argc, const char* const* argv);
};
