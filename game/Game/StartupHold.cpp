// SPDX-License-Identifier: MIT
#include "game/Game/StartupHold.h"

#include "base/Log.h"

void StartupHold::Initialize(Callback callback)
{
    (void)callback; // never called: holding start-up is the point
    engine::Log::Info("StartupHold: holding start-up with the progress screen up");
}
