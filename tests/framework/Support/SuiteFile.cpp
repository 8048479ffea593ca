// SPDX-License-Identifier: MIT
#include "tests/framework/Support/SuiteFile.h"

#include <cstdlib>

namespace Orvalis::test {

// Clears what an earlier run left at the path and creates only the parent folder, leaving the file
// to the caller.
std::filesystem::path SuiteFile(const std::string& name)
{
    const char* base = std::getenv("XDG_DATA_HOME");
    std::filesystem::path file =
        std::filesystem::path(base != nullptr ? base : std::filesystem::temp_directory_path().string()) /
        "files" / name;
    std::filesystem::create_directories(file.parent_path());
    // SQLite's write-ahead log files belong to the old database.
    for (const char* suffix : {"", "-wal", "-shm"}) {
        std::filesystem::remove(file.string() + suffix);
    }
    return file;
}

} // namespace Orvalis::test
