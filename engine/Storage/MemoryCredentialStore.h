// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Storage/CredentialStore.h"

#include <map>

namespace engine {

// Keeps credentials in process memory only, for tests and for code that must not touch the desktop's
// keyring. Forgotten when the object goes.
class MemoryCredentialStore final : public CredentialStore {
public:
    using CredentialStore::Delete;
    using CredentialStore::Get;
    using CredentialStore::Set;

    std::optional<std::string> Get(std::string_view key) override;
    Status Set(std::string_view key, std::string_view secret) override;
    Status Delete(std::string_view key) override;

private:
    std::map<std::string, std::string, std::less<>> secrets;
};

} // namespace engine
