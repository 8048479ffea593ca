// SPDX-License-Identifier: MIT
#pragma once

// Runs the real executable with no display, and looks at the screenshots it writes.

#include "engine/Render/Bitmap.h"

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace pibo::test {

struct PiboRun {
    int exitCode = -1;
    std::string log;
};

// Starts pibo with the arguments and extra environment, waits for it, and returns its exit code and
// what it wrote to standard output and standard error.
PiboRun RunPibo(std::vector<std::string> arguments, const std::map<std::string, std::string>& environment);

// A rectangle of the screenshot in pixels, origin bottom-left.
struct Area {
    const char* what;
    int x;
    int y;
    int width;
    int height;
};

int Distance(engine::Color32 a, engine::Color32 b);

// Text drawn over a plain background leaves a share of pixels that differ clearly from the area's most
// common colour: neither none (nothing drawn) nor nearly all (no background, or noise).
void ExpectReadable(const engine::Bitmap& shot, const Area& area);

// Where a test writes a screenshot: the suite's data directory.
std::filesystem::path ShotPath(const char* name);

} // namespace pibo::test
