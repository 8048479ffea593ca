// SPDX-License-Identifier: MIT
#include "server/WalSync.h"

#include "base/Log.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace backend {

WalSync::WalSync(std::filesystem::path database) : wal(database.string() + "-wal")
{
}

WalSync::~WalSync()
{
    if (fd >= 0) {
        close(fd);
    }
}

std::uint64_t WalSync::Committed()
{
    std::lock_guard<std::mutex> guard(committedLock);
    return ++committed;
}

bool WalSync::Through(std::uint64_t commit)
{
    std::lock_guard<std::mutex> guard(lock);
    if (synced >= commit) {
        return true;
    }
    std::uint64_t target = 0;
    {
        std::lock_guard<std::mutex> counting(committedLock);
        target = committed;
    }
    // Opened at the first sync: SQLite makes the WAL file, and keeps it while its connection is open.
    if (fd < 0) {
        fd = open(wal.c_str(), O_RDONLY | O_CLOEXEC);
    }
    // Any descriptor of the file flushes all of its written data, whoever wrote it.
    if (fd < 0 || fdatasync(fd) != 0) {
        engine::Log::Error("WalSync: cannot sync {}: {}", wal.string(), std::strerror(errno));
        return false;
    }
    synced = target;
    return true;
}

} // namespace backend
