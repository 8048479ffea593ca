// SPDX-License-Identifier: MIT
#pragma once

#include "base/Result.h"

#include <filesystem>

namespace engine {

// Files only their owner may read: the local store holds the identifier that signs a guest in, so the
// game's data folder is made 0700 and such files 0600, whatever the umask allows.
class PrivateFile {
public:
    // Creates `folder` with mode 0700 when it is missing (ancestors that are missing too are made the
    // usual way). An existing folder is left as it is: it may be shared with other programs.
    static Status CreateDirectory(const std::filesystem::path& folder);

    // Makes sure `file` exists with mode 0600: creates it empty when missing (its folder by
    // CreateDirectory) and takes the group and world bits off one that exists already.
    static Status Create(const std::filesystem::path& file);
};

} // namespace engine
