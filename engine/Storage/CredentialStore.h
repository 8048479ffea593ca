// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Core/Result.h"

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Protected storage for secrets (passwords) by key. Implementations never write a secret anywhere in
// the clear and never log one. Get gives nothing when the key is absent or the store is unavailable.
class CredentialStore {
public:
    virtual ~CredentialStore() = default;

    virtual std::optional<std::string> Get(std::string_view key) = 0;
    virtual Status Set(std::string_view key, std::string_view secret) = 0;
    // Deleting an absent key succeeds.
    virtual Status Delete(std::string_view key) = 0;
};

} // namespace engine
