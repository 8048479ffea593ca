// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Storage/CredentialStore.h"

#include <string>

namespace engine {

// Credentials in the desktop's Secret Service (the login keyring) through libsecret. Where no Secret
// Service answers, nothing is stored, Set fails and one log line says so: there is deliberately no
// plain-text fallback. Calls block on D-Bus; they are rare (sign-in), so that is acceptable.
class SecretServiceCredentialStore final : public CredentialStore {
public:
    // `application` scopes the items so two programs' keys never collide.
    explicit SecretServiceCredentialStore(std::string application = "pibo");

    std::optional<std::string> Get(std::string_view key) override;
    Status Set(std::string_view key, std::string_view secret) override;
    Status Delete(std::string_view key) override;

private:
    // Logs the first failure of this store only; later ones are returned without noise.
    Status Unavailable(std::string reason);

    std::string application;
    bool reportedUnavailable = false;
};

} // namespace engine
