// SPDX-License-Identifier: MIT
#include "game/CommandLine.h"

#include "game/Game/MenuPreview.h"

#include <CLI/CLI.hpp>

#include <limits>

namespace {

// CLI11 uses 0 for --help and its own codes for errors; pibo's callers know 2 as a bad command line.
constexpr int badCommandLine = 2;

} // namespace

CommandLine CommandLine::Parse(int argc, const char* const* argv)
{
    CommandLine options;
    CLI::App app{"Pibo, a virtual-pet game.", "pibo"};
    app.add_option("--backend", options.backend,
                   "send every backend request to this server (else $PIBO_BACKEND, else the shipped one)")
        ->type_name("URL");
    app.add_option("--frames", options.run.frames, "quit cleanly after N frames (1 or more)")
        ->type_name("N")
        ->check(CLI::Range(1, std::numeric_limits<int>::max()).description(""));
    app.add_option("--screenshot", options.run.screenshotPath,
                   "write the last frame to FILE (PNG) when quitting")
        ->type_name("FILE");
    app.add_flag("--hold-startup", options.holdStartup,
                 "keep start-up waiting before the sign-in, with the progress screen up");
    app.add_flag("--show-settings", options.showSettings,
                 "open the settings dialog as soon as the settings are loaded");
    app.add_flag("--show-account", options.showAccount, "open the account screen once start-up has finished");
    app.add_flag("--show-fridge", options.showFridge, "open the fridge once the house is ready to play");
    app.add_option("--show-menu", options.showMenu,
                   "open a screen once the house is ready to play: fridge, bath, complements, skins, music, "
                   "slot:NAME (slot_home_tv) or surface:ROOM:wall|floor (surface:room_kitchen:wall)")
        ->type_name("SCREEN")
        ->check([](const std::string& what) {
            return MenuPreview::IsKnown(what) ? std::string() : "no such screen: " + what;
        });
    app.add_option("--show-advert", options.showAdvert,
                   "once start-up has finished, ask for a rewarded video or an interstitial")
        ->type_name("KIND")
        ->check(CLI::IsMember({"rewarded", "interstitial"}));
    app.add_option(
           "--play-minigame", options.playMinigame,
           "once start-up has finished, open a round of a minigame: its start, in-round and result screens")
        ->type_name("NAME")
        ->check(CLI::IsMember({"Highway", "Upstream", "Skyscraper", "Baker"}));
    app.add_flag("--test-scene", options.testScene, "show the renderer's test scene instead of the game");
    app.add_option("--script", options.script,
                   "play the commands in FILE, one a line ('-' reads them from standard input); a command "
                   "that fails or times out exits with status 3")
        ->type_name("FILE");
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp& help) {
        options.exitCode = app.exit(help);
    } catch (const CLI::ParseError& error) {
        (void)app.exit(error);
        options.exitCode = badCommandLine;
    }
    return options;
}
