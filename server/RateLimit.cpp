// SPDX-License-Identifier: MIT
#include "server/RateLimit.h"

#include "server/Transaction.h"

namespace backend {
namespace {

constexpr std::size_t takesBetweenSweeps = 4096;

std::int64_t Ms(RateLimit::Clock::time_point time)
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(time.time_since_epoch()).count();
}

} // namespace

RateLimit::RateLimit(std::string limitName, std::size_t limit, std::chrono::seconds span)
    : name(std::move(limitName)), count(static_cast<std::int64_t>(limit)),
      windowMs(std::chrono::duration_cast<std::chrono::milliseconds>(span).count())
{
}

bool RateLimit::Take(Transaction& transaction, const std::string& key, Clock::time_point now)
{
    std::int64_t at = Ms(now);
    if (++takesSinceSweep % takesBetweenSweeps == 0) {
        Sweep(transaction, at - windowMs);
    }
    // Writing the key's row, even to no change, locks it for the rest of the transaction.
    transaction
        .Prepare(
            "INSERT INTO limit_keys (name, key) VALUES (?1, ?2) ON CONFLICT (name, key) DO UPDATE SET key = "
            "excluded.key")
        .Bind(1, name)
        .Bind(2, key)
        .Run();
    transaction.Prepare("DELETE FROM limit_uses WHERE name = ?1 AND key = ?2 AND at_ms <= ?3")
        .Bind(1, name)
        .Bind(2, key)
        .Bind(3, at - windowMs)
        .Run();
    std::int64_t used = 0;
    {
        Statement uses = transaction.Prepare("SELECT COUNT(*) FROM limit_uses WHERE name = ?1 AND key = ?2");
        uses.Bind(1, name).Bind(2, key);
        used = uses.Step() ? uses.Integer(0) : count;
    }
    if (used >= count || !transaction.ok()) {
        return false;
    }
    return transaction.Prepare("INSERT INTO limit_uses (name, key, at_ms) VALUES (?1, ?2, ?3)")
        .Bind(1, name)
        .Bind(2, key)
        .Bind(3, at)
        .Run();
}

void RateLimit::Sweep(Transaction& transaction, std::int64_t before)
{
    transaction.Prepare("DELETE FROM limit_uses WHERE name = ?1 AND at_ms <= ?2")
        .Bind(1, name)
        .Bind(2, before)
        .Run();
    transaction
        .Prepare("DELETE FROM limit_keys WHERE name = ?1 AND NOT EXISTS (SELECT 1 FROM limit_uses WHERE "
                 "limit_uses.name = limit_keys.name AND limit_uses.key = limit_keys.key)")
        .Bind(1, name)
        .Run();
}

} // namespace backend
