// SPDX-License-Identifier: MIT
#include "engine/Storage/MemoryCredentialStore.h"

namespace engine {

// Keeps secrets in an ordered map that looks up by string_view without building a key string. Set
// replaces an existing secret, and Delete of a missing key still succeeds, so neither ever reports
// failure.
std::optional<std::string> MemoryCredentialStore::Get(std::string_view key)
{
    auto found = secrets.find(key);
    if (found == secrets.end()) {
        return std::nullopt;
    }
    return found->second;
}

Status MemoryCredentialStore::Set(std::string_view key, std::string_view secret)
{
    secrets.insert_or_assign(std::string(key), std::string(secret));
    return Status::Ok();
}

Status MemoryCredentialStore::Delete(std::string_view key)
{
    if (auto found = secrets.find(key); found != secrets.end()) {
        secrets.erase(found);
    }
    return Status::Ok();
}

} // namespace engine
