// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

namespace engine {

// Refers to one started routine. Move-only, so one place decides when to stop it; dropping the
// handle leaves the routine running. Empty after a failed start.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::uint64_t id) : routineId(id) {}
    RoutineHandle(RoutineHandle&& other) noexcept;
    RoutineHandle& operator=(RoutineHandle&& other) noexcept;
    RoutineHandle(const RoutineHandle&) = delete;
    RoutineHandle& operator=(const RoutineHandle&) = delete;
    ~RoutineHandle() = default;

    // Idempotent. From inside the routine's own step, the step runs on to its next await and the
    // routine ends there.
    void Stop();
    bool IsRunning() const;
    explicit operator bool() const { return IsRunning(); }

private:
    std::uint64_t routineId = 0;
};

} // namespace engine
