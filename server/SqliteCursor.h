// SPDX-License-Identifier: MIT
#pragma once

#include "server/StatementCursor.h"

// Puts a SQLite statement behind the StatementCursor interface: parameters are bound, Step moves
// to a row and the column getters read it. SqliteDatabase hands out the same cursor each time the
// same SQL text is asked for, so it must be Reset between uses.
struct sqlite3_stmt;

namespace backend {

// A prepared SQLite statement, owned (and finalized) by SqliteDatabase's cache.
class SqliteCursor : public StatementCursor {
public:
    explicit SqliteCursor(sqlite3_stmt* statement);
    ~SqliteCursor() override;
    SqliteCursor(const SqliteCursor&) = delete;
    SqliteCursor& operator=(const SqliteCursor&) = delete;

    bool Bind(int index, std::string_view text) override;
    bool Bind(int index, std::int64_t value) override;
    bool Bind(int index, std::span<const unsigned char> blob) override;
    bool BindNull(int index) override;
    StepResult Step() override;
    std::string Text(int column) const override;
    std::int64_t Integer(int column) const override;
    std::vector<unsigned char> Blob(int column) const override;
    bool IsNull(int column) const override;
    void Reset() override;
    std::string Error() const override;

private:
    sqlite3_stmt* statement;
    // Starts at zero, which is SQLITE_OK.
    int lastResult = 0;
};

} // namespace backend
