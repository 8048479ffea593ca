// SPDX-License-Identifier: MIT
#pragma once

#include "server/Database.h"
#include "server/GuessBackoff.h"
#include "server/RateLimit.h"
#include "server/Transaction.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

namespace backend::test {

// A fresh SQLite database of the test's own for the limits, each call in a transaction of its own, as
// a request makes it.
class LimitLedger {
public:
    LimitLedger()
    {
        const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
        file = std::filesystem::temp_directory_path() / ("limits-" + std::string(info->name()) + ".sqlite");
        Remove();
        database = std::move(Database::Open("sqlite:" + file.string())).value();
    }
    ~LimitLedger()
    {
        database.reset();
        Remove();
    }

    template <typename Call> bool Commit(Call call)
    {
        Transaction transaction(*database);
        bool result = call(transaction);
        EXPECT_TRUE(transaction.Commit());
        return result;
    }
    bool Take(RateLimit& limit, const std::string& key, RateLimit::Clock::time_point now)
    {
        return Commit([&](Transaction& transaction) { return limit.Take(transaction, key, now); });
    }
    bool Admit(GuessBackoff& backoff, const std::string& address, GuessBackoff::Clock::time_point now)
    {
        return Commit([&](Transaction& transaction) { return backoff.Admit(transaction, address, now); });
    }
    void Refund(GuessBackoff& backoff, const std::string& address, GuessBackoff::Clock::time_point now)
    {
        Commit([&](Transaction& transaction) {
            backoff.Refund(transaction, address, now);
            return true;
        });
    }

private:
    void Remove()
    {
        for (const char* suffix : {"", "-wal", "-shm"}) {
            std::filesystem::remove(file.string() + suffix);
        }
    }

    std::filesystem::path file;
    std::unique_ptr<Database> database;
};

} // namespace backend::test
