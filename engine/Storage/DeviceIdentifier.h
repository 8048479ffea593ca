// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

namespace engine {

class KeyValueStore;

// A stable identifier of this installation: 128 random bits made once and kept in the key-value store.
// It is unrelated to the machine id, so it cannot be linked to other programs on the same device, and a
// reinstall (a fresh data directory) gives a new one.
class DeviceIdentifier {
public:
    static constexpr std::string_view storeKey = "DeviceIdentifier";

    // 32 lower-case hex digits. Made and stored on first call; when the store cannot keep it, the same
    // value is still returned for the rest of this run.
    static std::string Get(KeyValueStore& store);
    static std::string Get();
    // A keyed digest of the identifier (32 hex digits) that names this installation in records kept on
    // it, without repeating the identifier itself, which signs this device's guest account in.
    static std::string Digest(KeyValueStore& store);
};

} // namespace engine
