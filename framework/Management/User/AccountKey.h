// SPDX-License-Identifier: MIT
#pragma once

#include <string>

namespace engine {
class KeyValueStore;
}

namespace Orvalis {

struct UserData;

// Names the signed-in account for what the device keeps per account (the achievement values the
// backend has not confirmed). A registered account is its e-mail address in ASCII lower case, since the
// backend finds accounts by address without case; a guest is the guest account the backend keeps for
// this device's identifier, since guest nicknames repeat across accounts. An e-mail change and a
// guest's upgrade give the same account a new key; UserManager::onAccountKeyChanged announces both.
class AccountKey {
public:
    // `identifiers` is the store that holds this device's identifier (UserManager::keyValues()).
    static std::string Of(const UserData& user, engine::KeyValueStore& identifiers);
    static std::string OfEmail(const std::string& email);
};

} // namespace Orvalis
