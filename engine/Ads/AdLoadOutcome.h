// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Data/EnumNames.h"

#include <array>

namespace engine {

// What the mediation stand-in does with one load request: fill it, report no fill, never answer, or
// fill it with an advert that then fails to show.
enum class AdLoadOutcome { Fill, NoFill, Stall, ShowFail };

constexpr auto EnumMembers(AdLoadOutcome)
{
    return std::array{EnumMember{AdLoadOutcome::Fill, "Fill"}, EnumMember{AdLoadOutcome::NoFill, "NoFill"},
                      EnumMember{AdLoadOutcome::Stall, "Stall"},
                      EnumMember{AdLoadOutcome::ShowFail, "ShowFail"}};
}

} // namespace engine
