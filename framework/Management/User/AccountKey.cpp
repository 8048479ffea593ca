// SPDX-License-Identifier: MIT
#include "framework/Management/User/AccountKey.h"

#include "engine/Storage/DeviceIdentifier.h"
#include "framework/Management/User/UserData.h"

#include <algorithm>
#include <cctype>

namespace Orvalis {

std::string AccountKey::Of(const UserData& user, engine::KeyValueStore& identifiers)
{
    // An upgraded guest already has its address (its record still says Guest until the next sign-in).
    if (!user.email.empty()) {
        return OfEmail(user.email);
    }
    // The identifier signs the guest in, so the key holds its digest, never the identifier itself.
    return "guest:" + engine::DeviceIdentifier::Digest(identifiers);
}

std::string AccountKey::OfEmail(const std::string& email)
{
    std::string lower = email;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return "email:" + lower;
}

} // namespace Orvalis
