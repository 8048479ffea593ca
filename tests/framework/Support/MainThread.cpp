// SPDX-License-Identifier: MIT
#include "tests/framework/Support/MainThread.h"

#include "engine/Core/Dispatcher.h"
#include "engine/Platform/PlatformServices.h"

#include <thread>

namespace Orvalis::test {
namespace {

// Runs rounds of poll, then drain, on the calling thread until a condition or deadline ends them.
void PumpOnce()
{
    engine::PlatformServices::Poll();
    engine::Dispatcher::Drain();
}

} // namespace

bool PumpUntil(const std::function<bool()>& done, std::chrono::milliseconds limit)
{
    auto deadline = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        // The condition is tested before the clock, so a zero limit still checks it once.
        if (std::chrono::steady_clock::now() >= deadline) {
            return false;
        }
        PumpOnce();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

void PumpFor(std::chrono::milliseconds stretch)
{
    // With a condition that never holds, only the deadline ends the loop.
    PumpUntil([] { return false; }, stretch);
}

} // namespace Orvalis::test
