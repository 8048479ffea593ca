// SPDX-License-Identifier: MIT
#pragma once

#include "base/Result.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// The device's local key-value store: one SQLite file in WAL mode. Every Set/Delete is its own
// transaction, committed with a full sync before the call returns, so a crash never loses a write that
// completed. Values keep their kind: a Get of another kind than was set reads as the default.
// Owned by whoever opened it; Default() is the process-wide instance under Paths::DataDirectory().
class KeyValueStore {
public:
    static constexpr std::string_view fileName = "settings.sqlite";

    // Opens (creating when needed) the store in `file`, mode 0600; a missing folder is made 0700.
    static Result<std::unique_ptr<KeyValueStore>> Open(const std::filesystem::path& file);

    // Opened on first use. When the file cannot be opened the failure is logged once, reads give their
    // defaults and writes fail, so the game runs on without remembering.
    static KeyValueStore& Default();

    ~KeyValueStore();
    KeyValueStore(const KeyValueStore&) = delete;
    KeyValueStore& operator=(const KeyValueStore&) = delete;

    bool HasKey(std::string_view key) const;
    int GetInt(std::string_view key, int defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    std::string GetString(std::string_view key, std::string defaultValue = {}) const;

    Status SetInt(std::string_view key, int value);
    Status SetFloat(std::string_view key, float value);
    Status SetString(std::string_view key, std::string_view value);
    Status DeleteKey(std::string_view key);

    const std::filesystem::path& path() const { return file; }

private:
    KeyValueStore(sqlite3* database, std::filesystem::path location);

    // Reads the value stored under key when it has the given SQLite type (SQLITE_INTEGER, ...).
    template <typename T, typename Read>
    T Get(std::string_view key, int type, T defaultValue, Read&& read) const;
    Status Put(std::string_view key, const std::function<void(sqlite3_stmt*)>& bindValue);

    sqlite3* db;
    std::filesystem::path file;
};

} // namespace engine
