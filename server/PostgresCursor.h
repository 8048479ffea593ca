// SPDX-License-Identifier: MIT
#pragma once

#include "server/StatementCursor.h"

#include <optional>
#include <string>
#include <vector>

struct pg_conn;
struct pg_result;

namespace backend {

// A statement prepared on one PostgreSQL connection, owned by that connection's cache. It runs at its
// first Step with every parameter bound (texts and numbers as text, blobs in binary) and then hands out
// the rows of the result, read as text.
class PostgresCursor : public StatementCursor {
public:
    PostgresCursor(pg_conn* connection, std::string name, int parameters);
    ~PostgresCursor() override;
    PostgresCursor(const PostgresCursor&) = delete;
    PostgresCursor& operator=(const PostgresCursor&) = delete;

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
    std::string Error() const override { return error; }

private:
    bool Set(int index, std::optional<std::string> value, int format);
    StepResult Execute();

    pg_conn* connection;
    std::string name;
    std::vector<std::optional<std::string>> values;
    std::vector<int> formats;
    pg_result* result = nullptr;
    bool executed = false;
    int rows = 0;
    int row = -1;
    std::string error;
};

} // namespace backend
