// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Storage/CredentialStore.h"

#include <chrono>
#include <string>
#include <vector>

namespace engine {

// Credentials in the desktop's Secret Service (the login keyring) through libsecret. Where no Secret
// Service answers, nothing is stored, Set fails and one log line says so: there is deliberately no
// plain-text fallback.
//
// The callback forms use libsecret's asynchronous calls, so a keyring that waits on an unlock prompt
// (or a bus that never answers) cannot freeze the window: Poll, once a frame, delivers what has
// completed, and a call unanswered after `timeout` is cancelled and reported as a failure. The blocking
// forms are for tools and tests only.
class SecretServiceCredentialStore final : public CredentialStore {
public:
    using CredentialStore::Delete;
    using CredentialStore::Get;
    using CredentialStore::Set;

    // `application` scopes the items so two programs' keys never collide.
    explicit SecretServiceCredentialStore(std::string application = "pibo",
                                          std::chrono::milliseconds timeout = std::chrono::seconds(10));
    ~SecretServiceCredentialStore() override;
    SecretServiceCredentialStore(const SecretServiceCredentialStore&) = delete;
    SecretServiceCredentialStore& operator=(const SecretServiceCredentialStore&) = delete;

    std::optional<std::string> Get(std::string_view key) override;
    Status Set(std::string_view key, std::string_view secret) override;
    Status Delete(std::string_view key) override;

    void Get(std::string_view key, Found found) override;
    void Set(std::string_view key, std::string_view secret, Done done) override;
    void Delete(std::string_view key, Done done) override;

    // Runs the completions that arrived and times out the calls that waited too long, for every store.
    // Never blocks. Belongs in the frame loop (PlatformServices::Poll calls it).
    static void Poll();

    // Calls started and not yet answered (timed-out ones count as answered).
    int pendingCalls() const;

    struct Call;

private:
    // Logs the first failure of this store only; later ones are returned without noise.
    Status Unavailable(std::string reason);
    Call* Start(std::function<void(Call&)> complete);
    void ExpireOverdue();

    std::string application;
    std::chrono::milliseconds timeout;
    bool reportedUnavailable = false;
    std::vector<Call*> calls;
};

} // namespace engine
