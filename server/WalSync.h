// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <filesystem>
#include <mutex>

namespace backend {

// Makes commits durable in groups: SQLite commits without syncing (synchronous NORMAL, which still
// syncs around checkpoints), each commit takes a number, and a request is answered only once the WAL
// file is synced through its number. One sync covers every commit made before it started, and it runs
// outside the database lock, so the next requests work while it waits on the disk.
class WalSync {
public:
    explicit WalSync(std::filesystem::path database);
    ~WalSync();
    WalSync(const WalSync&) = delete;
    WalSync& operator=(const WalSync&) = delete;

    // Called under the database lock right after a commit; returns the commit's number.
    std::uint64_t Committed();
    // Waits until every commit up to the number is on disk; false when the sync failed.
    bool Through(std::uint64_t commit);

private:
    std::filesystem::path wal;
    std::mutex lock;
    int fd = -1;
    std::uint64_t committed = 0;
    std::uint64_t synced = 0;
    std::mutex committedLock;
};

} // namespace backend
