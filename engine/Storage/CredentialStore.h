// SPDX-License-Identifier: MIT
#pragma once

#include "base/Result.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Protected storage for secrets (passwords) by key. Implementations never write a secret anywhere in
// the clear and never log one. Get gives nothing when the key is absent or the store is unavailable.
//
// Two forms of each call: the blocking one, and one that answers through a callback on the main thread
// and never holds up the frame. The game uses the second; a store that answers at once (memory) calls
// back before returning, one that waits on a desktop service calls back from a later frame.
class CredentialStore {
public:
    using Found = std::function<void(std::optional<std::string>)>;
    using Done = std::function<void(Status)>;

    virtual ~CredentialStore() = default;

    virtual std::optional<std::string> Get(std::string_view key) = 0;
    virtual Status Set(std::string_view key, std::string_view secret) = 0;
    // Deleting an absent key succeeds.
    virtual Status Delete(std::string_view key) = 0;

    virtual void Get(std::string_view key, Found found) { found(Get(key)); }
    virtual void Set(std::string_view key, std::string_view secret, Done done)
    {
        Status stored = Set(key, secret);
        if (done) {
            done(std::move(stored));
        }
    }
    virtual void Delete(std::string_view key, Done done)
    {
        Status deleted = Delete(key);
        if (done) {
            done(std::move(deleted));
        }
    }
};

} // namespace engine
