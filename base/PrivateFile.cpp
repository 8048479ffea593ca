// SPDX-License-Identifier: MIT
#include "base/PrivateFile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace engine {
namespace {

// Makes folders and files with owner-only modes and reports failure as a Status that names the
// path and the errno text. Create makes the missing parent folders through CreateDirectory, while
// Append expects them to exist.
constexpr mode_t folderMode = 0700;
constexpr mode_t fileMode = 0600;

Status Failure(const std::string& what, const std::filesystem::path& path)
{
    return Status::Fail("cannot " + what + " " + path.string() + ": " + std::strerror(errno));
}

} // namespace

Status PrivateFile::CreateDirectory(const std::filesystem::path& folder)
{
    std::error_code error;
    if (folder.empty() || std::filesystem::is_directory(folder, error)) {
        return Status::Ok();
    }
    // Made level by level, outermost first, so every folder made here gets the private mode.
    std::vector<std::filesystem::path> missing;
    // With only a present, a/b/c collects a/b/c and then a/b; the reverse loop below makes a/b
    // first.
    for (std::filesystem::path level = folder; !level.empty() && !std::filesystem::exists(level, error);
         level = level.parent_path()) {
        missing.push_back(level);
        // A root is its own parent, so the walk could not get past it.
        if (level == level.parent_path()) {
            break;
        }
    }
    // mkdir's mode is narrowed by the umask, never widened, so 0700 holds under any umask.
    for (auto level = missing.rbegin(); level != missing.rend(); ++level) {
        // Another process may have made this level since the check above, which is no failure.
        if (::mkdir(level->c_str(), folderMode) != 0 && errno != EEXIST) {
            return Failure("create", *level);
        }
    }
    return Status::Ok();
}

Status PrivateFile::Create(const std::filesystem::path& file)
{
    if (file.has_parent_path()) {
        if (Status made = CreateDirectory(file.parent_path()); !made) {
            return made;
        }
    }
    // Without O_TRUNC, a file that exists keeps its contents.
    int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, fileMode);
    if (fd < 0) {
        return Failure("open", file);
    }
    // A file made before modes were kept may be readable by everyone.
    bool tightened = ::fchmod(fd, fileMode) == 0;
    ::close(fd);
    return tightened ? Status::Ok() : Failure("restrict", file);
}

Status PrivateFile::Append(const std::filesystem::path& file, const std::string& text)
{
    // The mode counts only when this call creates the file; an existing one keeps its own.
    int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, fileMode);
    if (fd < 0) {
        return Failure("open", file);
    }
    std::size_t written = 0;
    while (written < text.size()) {
        // write may take only part of the text: if 4 of 10 bytes go, the next call starts at byte
        // 4.
        ssize_t wrote = ::write(fd, text.data() + written, text.size() - written);
        if (wrote < 0 && errno == EINTR) {
            continue;
        }
        if (wrote <= 0) {
            // Built before close, which may change errno.
            Status failed = Failure("write", file);
            ::close(fd);
            return failed;
        }
        written += static_cast<std::size_t>(wrote);
    }
    ::close(fd);
    return Status::Ok();
}

} // namespace engine
