// SPDX-License-Identifier: MIT
#include "base/PrivateFile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {
namespace {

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
    if (std::filesystem::is_directory(folder, error)) {
        return Status::Ok();
    }
    std::filesystem::path parent = folder.parent_path();
    if (!parent.empty() && parent != folder) {
        std::filesystem::create_directories(parent, error);
    }
    // mkdir's mode is narrowed by the umask, never widened, so 0700 holds under any umask.
    if (::mkdir(folder.c_str(), folderMode) != 0 && errno != EEXIST) {
        return Failure("create", folder);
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
    int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, fileMode);
    if (fd < 0) {
        return Failure("open", file);
    }
    // A file made before modes were kept may be readable by everyone.
    bool tightened = ::fchmod(fd, fileMode) == 0;
    ::close(fd);
    return tightened ? Status::Ok() : Failure("restrict", file);
}

} // namespace engine
