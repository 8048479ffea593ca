// SPDX-License-Identifier: MIT
#include "base/Paths.h"

#include <cstdlib>

#ifndef PIBO_ASSETS_DIR
// Resolves the data and assets folders from the environment, where a variable set to an empty
// string counts as unset; the last resorts, this macro's default and .pibo, are relative to the
// working directory.
#define PIBO_ASSETS_DIR "assets"
#endif

namespace engine {

std::filesystem::path Paths::DataDirectory()
{
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && *xdg != '\0') {
        return std::filesystem::path(xdg) / "pibo";
    }
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
        return std::filesystem::path(home) / ".local" / "share" / "pibo";
    }
    return std::filesystem::path(".pibo");
}

std::filesystem::path Paths::AssetsDirectory()
{
    if (const char* assets = std::getenv("PIBO_ASSETS_DIR"); assets != nullptr && *assets != '\0') {
        return assets;
    }
    return PIBO_ASSETS_DIR;
}

} // namespace engine
