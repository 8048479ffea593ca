// SPDX-License-Identifier: MIT
#include "server/GuessBackoff.h"

#include "server/Transaction.h"

#include <algorithm>

namespace backend {
namespace {

// Admit calls between two sweeps, counted by each GuessBackoff object on its own and not in the
// shared database.
constexpr int admitsBetweenSweeps = 4096;

std::int64_t Ms(GuessBackoff::Clock::time_point time)
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(time.time_since_epoch()).count();
}

std::int64_t Ms(GuessBackoff::Clock::duration span)
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(span).count();
}

} // namespace

GuessBackoff::GuessBackoff() : GuessBackoff(Rules{})
{
}

GuessBackoff::GuessBackoff(Rules backoffRules) : rules(backoffRules)
{
}

// With the default rules, misses 1 to 5 cost nothing, the 6th gives 1 s, the 7th 2 s and the 8th 4
// s. The 22nd gives 65536 s, and from the 23rd on the result is capped at 24 hours.
std::int64_t GuessBackoff::WaitAfter(std::int64_t misses) const
{
    std::int64_t beyond = misses - rules.freeMisses;
    if (beyond <= 0) {
        return 0;
    }
    std::int64_t wait = Ms(rules.firstWait);
    std::int64_t longest = Ms(rules.longestWait);
    // Stopping once the cap is reached keeps a huge miss count from overflowing the wait or
    // spinning the loop.
    for (std::int64_t i = 1; i < beyond && wait < longest; ++i) {
        wait *= 2;
    }
    return std::min(wait, longest);
}

GuessBackoff::Pool GuessBackoff::LockPool(Transaction& transaction, std::int64_t now) const
{
    // Writing the row, even to no change, locks it; a new database starts with a full allowance.
    Statement statement = transaction.Prepare("INSERT INTO guess_pool (id, tries_milli, refilled_ms) VALUES "
                                              "(1, ?1, ?2) ON CONFLICT (id) DO UPDATE SET "
                                              "id = excluded.id RETURNING tries_milli, refilled_ms");
    statement.Bind(1, static_cast<std::int64_t>(rules.globalTries * 1000)).Bind(2, now);
    Pool pool;
    if (statement.Step()) {
        pool.triesMilli = statement.Integer(0);
        pool.refilledAt = statement.Integer(1);
    }
    statement.Run();
    return pool;
}

void GuessBackoff::Store(Transaction& transaction, const Pool& pool) const
{
    transaction.Prepare("UPDATE guess_pool SET tries_milli = ?1, refilled_ms = ?2 WHERE id = 1")
        .Bind(1, pool.triesMilli)
        .Bind(2, pool.refilledAt)
        .Run();
}

// A new address gets a row of zeros here, so the plain UPDATE in Store has a row to change.
GuessBackoff::Address GuessBackoff::LockAddress(Transaction& transaction, const std::string& address)
{
    Statement statement = transaction.Prepare(
        "INSERT INTO guess_addresses (address, misses, last_ms, wait_until_ms) VALUES (?1, 0, 0, 0) ON "
        "CONFLICT "
        "(address) DO UPDATE SET address = excluded.address RETURNING misses, last_ms, wait_until_ms");
    statement.Bind(1, address);
    Address state;
    if (statement.Step()) {
        state.misses = statement.Integer(0);
        state.last = statement.Integer(1);
        state.waitUntil = statement.Integer(2);
    }
    statement.Run();
    return state;
}

void GuessBackoff::Store(Transaction& transaction, const std::string& address, const Address& state)
{
    transaction
        .Prepare(
            "UPDATE guess_addresses SET misses = ?2, last_ms = ?3, wait_until_ms = ?4 WHERE address = ?1")
        .Bind(1, address)
        .Bind(2, state.misses)
        .Bind(3, state.last)
        .Bind(4, state.waitUntil)
        .Run();
}

void GuessBackoff::Refill(Pool& pool, std::int64_t now) const
{
    // A clock that reads no later than the last refill adds nothing, and refilledAt is never moved
    // back, so the same span is not credited twice.
    if (now <= pool.refilledAt) {
        return;
    }
    // With one try per 30 s, 3 s give 3000 * 1000 / 30000 = 100 thousandths. The lower bound of 1
    // avoids dividing by zero when the refill time is under a millisecond.
    std::int64_t gained = (now - pool.refilledAt) * 1000 / std::max<std::int64_t>(Ms(rules.globalRefill), 1);
    pool.triesMilli = std::min(static_cast<std::int64_t>(rules.globalTries * 1000), pool.triesMilli + gained);
    pool.refilledAt = now;
}

// Both rows are locked first, then judged, and written only when the try is admitted. A refused
// try therefore adds no miss, takes nothing from the pool and does not lengthen the wait.
bool GuessBackoff::Admit(Transaction& transaction, const std::string& key, Clock::time_point when)
{
    std::int64_t now = Ms(when);
    // The counter is not reset; the remainder picks out every 4096th call.
    if (++admitsSinceSweep % admitsBetweenSweeps == 0) {
        Sweep(transaction, now);
    }
    // Refund locks in the same order, pool before address. Taking the two rows in opposite orders
    // could leave two transactions waiting for each other.
    Pool pool = LockPool(transaction, now);
    Address address = LockAddress(transaction, key);
    if (!transaction.ok()) {
        return false;
    }
    // Both conditions matter: where longestWait is set above forgetAfter, the address must still
    // sit out its wait before its misses are dropped.
    if (address.misses > 0 && now - address.last >= Ms(rules.forgetAfter) && now >= address.waitUntil) {
        address = Address{};
    }
    if (now < address.waitUntil) {
        return false;
    }
    Refill(pool, now);
    // 1000 thousandths make one whole try. The refill computed above is not stored on refusal, so
    // the elapsed time still counts at the next call.
    if (pool.triesMilli < 1000) {
        return false;
    }
    pool.triesMilli -= 1000;
    // The try is booked as a miss straight away. The 6th in a row without a refund makes misses 6
    // and blocks the address until now + 1 s.
    ++address.misses;
    address.last = now;
    address.waitUntil = now + WaitAfter(address.misses);
    Store(transaction, pool);
    Store(transaction, key, address);
    return transaction.ok();
}

void GuessBackoff::Refund(Transaction& transaction, const std::string& key, Clock::time_point when)
{
    std::int64_t now = Ms(when);
    Pool pool = LockPool(transaction, now);
    Refill(pool, now);
    // The cap keeps a refund from lifting the pool above its full size when it has refilled since
    // the try was taken.
    pool.triesMilli = std::min(static_cast<std::int64_t>(rules.globalTries * 1000), pool.triesMilli + 1000);
    Store(transaction, pool);
    Address address = LockAddress(transaction, key);
    // The address may have no misses left, for instance after its row was swept and made anew by
    // LockAddress. The count must not go below zero, yet the pool has its try back.
    if (address.misses == 0) {
        return;
    }
    --address.misses;
    // The wait runs from the last try, not from the refund: going from 7 misses to 6 shortens it
    // from last + 2 s to last + 1 s.
    address.waitUntil = address.last + WaitAfter(address.misses);
    Store(transaction, key, address);
}

// Deletes the rows whose misses Admit would forget anyway, so dropping them changes no decision.
// Rows still at zero go too.
void GuessBackoff::Sweep(Transaction& transaction, std::int64_t now) const
{
    transaction.Prepare("DELETE FROM guess_addresses WHERE last_ms <= ?1 AND wait_until_ms <= ?2")
        .Bind(1, now - Ms(rules.forgetAfter))
        .Bind(2, now)
        .Run();
}

} // namespace backend
