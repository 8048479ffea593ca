// SPDX-License-Identifier: MIT
#include "game/CommandLine.h"

#include "game/Game/MenuPreview.h"

#include <CLI/CLI.hpp>

#include <cstdio>
#include <limits>
#include <string>

namespace {

// CLI11 uses 0 for --help and its own codes for errors; pibo's callers know 2 as a bad command line.
constexpr int badCommandLine = 2;

// "YYYY-MM-DDTHH:MM" with optional ":SS", a date and time that exist; empty otherwise.
std::optional<engine::DateTime> ReadLocalTime(const std::string& text)
{
    // The text is read in two passes, the part up to the minutes and then what is left, because
    // the seconds are optional.
    engine::DateTime value;
    char separator = 0;
    int consumed = 0;
    // %n is not counted in the result, so a full match returns 6. It stores how many characters
    // were read, 16 for "2031-03-05T09:30", and is reached only when everything before it matched.
    const int read = std::sscanf(text.c_str(), "%4d-%2d-%2d%c%2d:%2d%n", &value.year, &value.month,
                                 &value.day, &separator, &value.hour, &value.minute, &consumed);
    // %c accepts any character, a space included, so the 'T' has to be compared separately.
    if (read != 6 || separator != 'T') {
        return std::nullopt;
    }
    std::string rest = text.substr(static_cast<std::size_t>(consumed));
    // After "2031-03-05T09:30:15" the rest is ":15", and %n gives 3, its whole length. With ":15Z"
    // it still gives 3 against a length of 4, so trailing text is refused.
    if (!rest.empty()) {
        int seconds = 0;
        int more = 0;
        if (std::sscanf(rest.c_str(), ":%2d%n", &seconds, &more) != 1 ||
            static_cast<std::size_t>(more) != rest.size()) {
            return std::nullopt;
        }
        value.second = seconds;
    }
    // The scan limits only the number of digits, so a month of 13 gets this far.
    if (!value.valid()) {
        return std::nullopt;
    }
    return value;
}

} // namespace

// CLI11 writes through references into options while parsing, so the defaults in CommandLine stand
// for whatever is not given. Failures end up in exitCode and are not thrown to the caller.
CommandLine CommandLine::Parse(int argc, const char* const* argv)
{
    CommandLine options;
    CLI::App app{"Pibo, a virtual-pet game.", "pibo"};
    // The fallbacks named in the help are not applied here: without the option, backend stays
    // empty.
    app.add_option("--backend", options.backend,
                   "send every backend request to this server (else $PIBO_BACKEND, else the shipped one)")
        ->type_name("URL");
    // 0 and negative counts are parse errors. The emptied description keeps the numeric range out
    // of the help text.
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
    // For CLI11 an empty string from a check means accepted; anything else is the error message.
    app.add_option("--show-menu", options.showMenu,
                   "open a screen once the house is ready to play: fridge, bath, complements, skins, music, "
                   "supermarket, "
                   "slot:NAME (slot_home_tv) or surface:ROOM:wall|floor (surface:room_kitchen:wall)")
        ->type_name("SCREEN")
        ->check([](const std::string& what) {
            return MenuPreview::IsKnown(what) ? std::string() : "no such screen: " + what;
        });
    app.add_flag("--store-opens-wardrobe", options.storeOpensWardrobe,
                 "the store button and the wallet open the clothes catalogue instead of the coin store");
    app.add_option("--show-advert", options.showAdvert,
                   "once start-up has finished, ask for a rewarded video or an interstitial")
        ->type_name("KIND")
        ->check(CLI::IsMember({"rewarded", "interstitial"}));
    // The names must match exactly, capitals included: "highway" is refused.
    app.add_option(
           "--play-minigame", options.playMinigame,
           "once start-up has finished, open a round of a minigame: its start, in-round and result screens")
        ->type_name("NAME")
        ->check(CLI::IsMember({"Highway", "Upstream", "Skyscraper", "Baker"}));
    // Held as text because CLI11 has no conversion to DateTime; it must outlive parse, which fills
    // it. The environment variable is consulted only when the option is absent.
    std::string localTime;
    app.add_option(
           "--local-time", localTime,
           "start the game's local clock at this date and time (YYYY-MM-DDTHH:MM[:SS]), going on from "
           "there; else $PIBO_LOCAL_TIME, else the device's clock")
        ->type_name("TIME")
        ->envname("PIBO_LOCAL_TIME")
        ->check(CLI::Validator(
            [](std::string& text) {
                // The check runs the same reader as the conversion after parsing, so a bad time is
                // reported like other command line errors.
                return ReadLocalTime(text) ? std::string()
                                           : "not a date and time of the form YYYY-MM-DDTHH:MM";
            },
            "", ""));
    app.add_flag("--test-scene", options.testScene, "show the renderer's test scene instead of the game");
    app.add_option("--script", options.script,
                   "play the commands in FILE, one a line ('-' reads them from standard input); a command "
                   "that fails or times out exits with status 3")
        ->type_name("FILE");
    // CallForHelp is itself a ParseError, so it has to be caught first; otherwise --help would
    // exit with 2.
    try {
        app.parse(argc, argv);
        if (!localTime.empty()) {
            options.localTime = ReadLocalTime(localTime);
        }
    } catch (const CLI::CallForHelp& help) {
        options.exitCode = app.exit(help);
    } catch (const CLI::ParseError& error) {
        (void)app.exit(error);
        // app.exit is called for the message it prints; its own code is dropped.
        options.exitCode = badCommandLine;
    }
    return options;
}
