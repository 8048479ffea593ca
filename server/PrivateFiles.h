// SPDX-License-Identifier: MIT
#pragma once

#include "base/Result.h"

#include <filesystem>
#include <string>

namespace backend {

// The server's own files hold codes, digests and records: each is created readable by its owner only
// (0600), and a folder the server makes for them is the owner's only (0700).
class PrivateFiles {
public:
    // The file's folder must exist, unless makeFolder: then it is made, with each new level 0700.
    static engine::Status PrepareFolder(const std::filesystem::path& file, bool makeFolder);
    // Creates the file empty with mode 0600 when it does not exist yet; an existing file is left as it is.
    static engine::Status CreateIfMissing(const std::filesystem::path& file);
    // Appends text to the file, creating it 0600 first when needed.
    static engine::Status Append(const std::filesystem::path& file, const std::string& text);
};

} // namespace backend
