// SPDX-License-Identifier: MIT
#include "framework/Management/Application/ApplicationEnvironment.h"

#include <cctype>

namespace Orvalis {

// Derives the cloud services' environment name from the enum's member table, so Development gives
// "development".
std::string EnvironmentName(ApplicationEnvironment environment)
{
    std::string name(engine::EnumName(environment));
    for (char& c : name) {
        // The inner cast matters because tolower is undefined for negative char values.
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return name;
}

} // namespace Orvalis
