// SPDX-License-Identifier: MIT
#include "engine/Storage/DeviceIdentifier.h"

#include "base/Log.h"
#include "engine/Storage/KeyValueStore.h"

#include <sodium.h>

#include <array>
#include <map>

namespace engine {
namespace {

// Accepts just the form that MakeIdentifier produces. An empty, shortened or upper-case value
// fails, and Get then makes a new identifier.
bool IsIdentifier(const std::string& text)
{
    return text.size() == 32 && text.find_first_not_of("0123456789abcdef") == std::string::npos;
}

std::string MakeIdentifier()
{
    // sodium_init may be called again: it returns 1 if the library is already running, so only a
    // negative result is a failure.
    if (sodium_init() < 0) {
        Log::Error("DeviceIdentifier: libsodium failed to start");
    }
    std::array<unsigned char, 16> bytes{};
    randombytes_buf(bytes.data(), bytes.size());
    // 16 bytes make 32 digits, and sodium_bin2hex adds a terminating zero, hence 33. The returned
    // string leaves that zero out.
    std::array<char, 33> hex{};
    sodium_bin2hex(hex.data(), hex.size(), bytes.data(), bytes.size());
    return std::string(hex.data(), 32);
}

} // namespace

std::string DeviceIdentifier::Get(KeyValueStore& store)
{
    std::string stored = store.GetString(storeKey);
    if (IsIdentifier(stored)) {
        return stored;
    }
    std::string made = MakeIdentifier();
    if (Status status = store.SetString(storeKey, made); status) {
        return made;
    } else {
        // Remembered per store file so a store that cannot write still yields one value for the run.
        static std::map<std::string, std::string> unsaved;
        // While the write keeps failing, each call makes a new candidate, but try_emplace keeps
        // the first one for this path and that one is returned. It also limits the warning to once
        // per path.
        auto [entry, inserted] = unsaved.try_emplace(store.path().string(), made);
        if (inserted) {
            Log::Warning("DeviceIdentifier: cannot keep the identifier: {}", status.error());
        }
        return entry->second;
    }
}

std::string DeviceIdentifier::Get()
{
    return Get(KeyValueStore::Default());
}

// Goes through Get, so it makes and stores the identifier if there is none yet. The same
// identifier gives the same digest.
std::string DeviceIdentifier::Digest(KeyValueStore& store)
{
    if (sodium_init() < 0) {
        Log::Error("DeviceIdentifier: libsodium failed to start");
    }
    // A fixed key keeps these digests apart from any other hash of the identifier.
    static constexpr std::string_view purpose = "pibo.device.name";
    const std::string identifier = Get(store);
    std::array<unsigned char, 16> digest{};
    // The input is the 32 hex digits as text, not the 16 bytes they stand for. The key is 16 bytes
    // long, the shortest libsodium takes here, so a shorter purpose would make the call fail.
    // Changing either one changes the digest of every installation.
    crypto_generichash(digest.data(), digest.size(),
                       reinterpret_cast<const unsigned char*>(identifier.data()), identifier.size(),
                       reinterpret_cast<const unsigned char*>(purpose.data()), purpose.size());
    std::array<char, 33> hex{};
    sodium_bin2hex(hex.data(), hex.size(), digest.data(), digest.size());
    return std::string(hex.data(), 32);
}

} // namespace engine
