// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>
#include <utility>

namespace engine {

// A value or the reason there is none. GCC 12 has no std::expected; this is the small part we need.
template <typename T> class Result {
public:
    static Result Ok(T value) { return Result(std::move(value), {}); }
    static Result Fail(std::string error) { return Result(std::nullopt, std::move(error)); }

    bool ok() const { return stored.has_value(); }
    explicit operator bool() const { return ok(); }
    const T& value() const& { return *stored; }
    T& value() & { return *stored; }
    T&& value() && { return std::move(*stored); }
    const T& operator*() const { return *stored; }
    const T* operator->() const { return &*stored; }
    const std::string& error() const { return reason; }

private:
    Result(std::optional<T> value, std::string error) : stored(std::move(value)), reason(std::move(error)) {}

    std::optional<T> stored;
    std::string reason;
};

// The valueless form: success or the reason for failure.
class Status {
public:
    static Status Ok() { return Status({}, true); }
    static Status Fail(std::string error) { return Status(std::move(error), false); }

    bool ok() const { return succeeded; }
    explicit operator bool() const { return succeeded; }
    const std::string& error() const { return reason; }

private:
    Status(std::string error, bool success) : reason(std::move(error)), succeeded(success) {}

    std::string reason;
    bool succeeded;
};

} // namespace engine
