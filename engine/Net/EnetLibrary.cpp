// SPDX-License-Identifier: MIT
#include "engine/Net/EnetLibrary.h"

#include "base/Log.h"

#include <enet/enet.h>

#include <cstdlib>

namespace engine {

// Runs the start-up in a function-local static, so even simultaneous first calls initialize once
// and a failure is remembered rather than retried.
bool EnetLibrary::Ensure()
{
    static const bool initialized = [] {
        if (enet_initialize() != 0) {
            Log::Error("EnetLibrary: ENet could not be initialized");
            return false;
        }
        std::atexit(enet_deinitialize);
        return true;
    }();
    return initialized;
}

} // namespace engine
