// SPDX-License-Identifier: MIT
#include "server/PrivateFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

namespace backend {
namespace {

constexpr mode_t fileMode = 0600;
constexpr mode_t folderMode = 0700;

std::string Reason()
{
    return std::strerror(errno);
}

} // namespace

engine::Status PrivateFiles::PrepareFolder(const std::filesystem::path& file, bool makeFolder)
{
    std::filesystem::path folder = file.parent_path();
    if (folder.empty()) {
        return engine::Status::Ok();
    }
    std::error_code error;
    if (std::filesystem::is_directory(folder, error)) {
        return engine::Status::Ok();
    }
    if (!makeFolder) {
        return engine::Status::Fail("the folder " + folder.string() + " does not exist");
    }
    // Made level by level, outermost first, so every folder made here gets the private mode.
    std::vector<std::filesystem::path> missing;
    for (std::filesystem::path level = folder; !level.empty() && !std::filesystem::exists(level, error);
         level = level.parent_path()) {
        missing.push_back(level);
        if (level == level.parent_path()) {
            break;
        }
    }
    for (auto level = missing.rbegin(); level != missing.rend(); ++level) {
        if (mkdir(level->c_str(), folderMode) != 0 && errno != EEXIST) {
            return engine::Status::Fail("cannot make the folder " + level->string() + ": " + Reason());
        }
    }
    return engine::Status::Ok();
}

engine::Status PrivateFiles::CreateIfMissing(const std::filesystem::path& file)
{
    int fd = open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, fileMode);
    if (fd < 0) {
        return errno == EEXIST ? engine::Status::Ok()
                               : engine::Status::Fail("cannot create " + file.string() + ": " + Reason());
    }
    close(fd);
    return engine::Status::Ok();
}

engine::Status PrivateFiles::Append(const std::filesystem::path& file, const std::string& text)
{
    int fd = open(file.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, fileMode);
    if (fd < 0) {
        return engine::Status::Fail("cannot open " + file.string() + ": " + Reason());
    }
    std::size_t written = 0;
    while (written < text.size()) {
        ssize_t wrote = write(fd, text.data() + written, text.size() - written);
        if (wrote < 0 && errno == EINTR) {
            continue;
        }
        if (wrote <= 0) {
            std::string reason = Reason();
            close(fd);
            return engine::Status::Fail("cannot write " + file.string() + ": " + reason);
        }
        written += static_cast<std::size_t>(wrote);
    }
    close(fd);
    return engine::Status::Ok();
}

} // namespace backend
