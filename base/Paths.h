// SPDX-License-Identifier: MIT
#pragma once

#include <filesystem>

namespace engine {

// Where the game keeps its files and finds its shipped data.
class Paths {
public:
    // $XDG_DATA_HOME/pibo, else ~/.local/share/pibo. Read on every call so tests can repoint it.
    static std::filesystem::path DataDirectory();

    // The shipped assets/ folder: $PIBO_ASSETS_DIR when set, else the one compiled in.
    static std::filesystem::path AssetsDirectory();
};

} // namespace engine
