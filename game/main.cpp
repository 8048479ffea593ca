// SPDX-License-Identifier: MIT
// The game's entry: reads the command line and runs the application at 30 frames per second.
//   --frames N         quit cleanly after N frames
//   --screenshot FILE  write the last frame to FILE (PNG) when quitting
#include "engine/App/Application.h"
#include "engine/Core/Log.h"
#include "engine/UI/EventSystem.h"

#include <charconv>
#include <string_view>

int main(int argc, char** argv)
{
    engine::Application::RunOptions options;
    for (int i = 1; i < argc; ++i) {
        std::string_view argument = argv[i];
        bool hasValue = i + 1 < argc;
        if (argument == "--frames" && hasValue) {
            std::string_view value = argv[++i];
            auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), options.frames);
            if (error != std::errc() || end != value.data() + value.size() || options.frames < 1) {
                engine::Log::Error("main: --frames needs a positive whole number, not '{}'", value);
                return 2;
            }
        } else if (argument == "--screenshot" && hasValue) {
            options.screenshotPath = argv[++i];
        } else {
            engine::Log::Error("main: unknown or incomplete argument '{}' (use --frames N, --screenshot FILE)", argument);
            return 2;
        }
    }
    engine::Application::targetFrameRate(30);
    engine::EventSystem::Install();
    return engine::Application::Run(options);
}
