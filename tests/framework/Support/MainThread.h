// SPDX-License-Identifier: MIT
#pragma once

#include <chrono>
#include <functional>

namespace Orvalis::test {

// Runs the main thread's per-frame work outside a frame loop (the platform poll that delivers HTTP
// completions, then the queued work) until `done` holds or `limit` of real time has passed. Returns
// done(). Sleeps a millisecond between rounds, since replies come from another process.
bool PumpUntil(const std::function<bool()>& done, std::chrono::milliseconds limit = std::chrono::seconds(15));

// Pumps for a fixed stretch of real time, to show that nothing more arrives.
void PumpFor(std::chrono::milliseconds stretch);

} // namespace Orvalis::test
