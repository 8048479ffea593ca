// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace backend {

// One prepared statement as a store runs it: parameters bound by position (1 first), then stepped row by
// row. Owned by its store's connection and kept for reuse; Statement is the face the routes use.
class StatementCursor {
public:
    enum class StepResult { Row, Done, Failed };

    virtual ~StatementCursor() = default;

    // False when the value cannot be bound (the reason is in Error).
    virtual bool Bind(int index, std::string_view text) = 0;
    virtual bool Bind(int index, std::int64_t value) = 0;
    virtual bool Bind(int index, std::span<const unsigned char> blob) = 0;
    virtual bool BindNull(int index) = 0;

    virtual StepResult Step() = 0;
    // Columns of the row the last Step reached, 0 first.
    virtual std::string Text(int column) const = 0;
    virtual std::int64_t Integer(int column) const = 0;
    virtual std::vector<unsigned char> Blob(int column) const = 0;
    virtual bool IsNull(int column) const = 0;

    // Forgets the parameters and the rows, ready for the next use.
    virtual void Reset() = 0;
    virtual std::string Error() const = 0;
};

} // namespace backend
