// SPDX-License-Identifier: MIT
#pragma once

#include "base/Result.h"

#include <filesystem>
#include <string>

namespace engine {

// Files only their owner may read: the game's local store holds the identifier that signs a guest in,
// and the backend's files hold codes, digests and records. Such folders are made 0700 and such files
// 0600, whatever the umask allows.
class PrivateFile {
public:
    // Creates `folder` when it is missing, with every level made here 0700. An existing folder is left
    // as it is: it may be shared with other programs.
    static Status CreateDirectory(const std::filesystem::path& folder);

    // Makes sure `file` exists with mode 0600: creates it empty when missing (its folder by
    // CreateDirectory) and takes the group and world bits off one that exists already.
    static Status Create(const std::filesystem::path& file);

    // Appends text to the file, created 0600 when missing (its folder must exist).
    static Status Append(const std::filesystem::path& file, const std::string& text);
};

} // namespace engine
