// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <string>

#include "engine/Data/EnumNames.h"

namespace Orvalis {

// The cloud-services environment the application runs under.
enum class ApplicationEnvironment { Production = 0, Development = 1 };

constexpr auto EnumMembers(ApplicationEnvironment)
{
    return std::array{engine::EnumMember{ApplicationEnvironment::Production, "Production"},
                      engine::EnumMember{ApplicationEnvironment::Development, "Development"}};
}

// The name the cloud services know the environment by: the member name in lower case ("production").
std::string EnvironmentName(ApplicationEnvironment environment);

} // namespace Orvalis
