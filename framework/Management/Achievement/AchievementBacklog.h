// SPDX-License-Identifier: MIT
#pragma once

#include <map>
#include <string>
#include <string_view>

namespace engine {
class KeyValueStore;
}

namespace Orvalis {

// The achievement values advanced on this device that the backend has not confirmed yet, per account
// (by AccountKey),
// kept in the local key-value store so a failed or unanswered write survives a restart. Without it the
// backend's older value would come back at the next start and the achievement would complete, and pay,
// a second time.
class AchievementBacklog {
public:
    static constexpr std::string_view key = "AchievementManager.Unsent";

    explicit AchievementBacklog(engine::KeyValueStore& keyValues) : store(&keyValues) {}

    // Name to value of the account's unconfirmed writes.
    std::map<std::string, int> For(const std::string& account) const;
    // Kept before the write goes out; a larger value already kept stays.
    void Remember(const std::string& account, const std::string& name, int value);
    // The backend holds `value` now: forgets the entry unless a larger one is still on its way.
    void Confirm(const std::string& account, const std::string& name, int value);
    // The account is known by a new key (AccountKey) from now on: its entries move there, keeping the
    // larger value where both keys hold one.
    void Carry(const std::string& from, const std::string& to);

private:
    engine::KeyValueStore* store;
};

} // namespace Orvalis
