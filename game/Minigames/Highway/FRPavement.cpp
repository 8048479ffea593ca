// SPDX-License-Identifier: MIT
#include "game/Minigames/Highway/FRPavement.h"

#include "engine/Core/Random.h"
#include "engine/Scene/GameObject.h"

namespace {

// Picks one prop at random from each side's list and activates it; an empty list or an empty
// handle shows nothing on that side.
void ShowOne(const std::vector<engine::Handle<engine::GameObject>>& props)
{
    if (props.empty()) {
        return;
    }
    const auto& chosen =
        props[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(props.size())))];
    if (chosen) {
        chosen->SetActive(true);
    }
}

} // namespace

void FRPavement::Start()
{
    ShowOne(dirtsRight);
    ShowOne(dirtsLeft);
}
