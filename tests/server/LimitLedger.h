// SPDX-License-Identifier: MIT
#pragma once

#include "server/Database.h"
#include "server/GuessBackoff.h"
#include "server/RateLimit.h"
#include "server/Transaction.h"

#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

namespace backend::test {

// A fresh SQLite database of the test's own for the limits, each call in a transaction of its own, as
// a request makes it. The file lies in a folder made for this ledger alone: the suite runs in several
// processes at once (once per store, and in every checkout's build), and a name shared between them
// let one run delete the file under another.
class LimitLedger {
public:
    LimitLedger()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "limits-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) {
            ADD_FAILURE() << "cannot make a folder for the limits at " << pattern;
            return;
        }
        folder = pattern;
        engine::Result<std::unique_ptr<Database>> opened =
            Database::Open("sqlite:" + (folder / "limits.sqlite").string());
        if (!opened) {
            ADD_FAILURE() << opened.error();
            return;
        }
        database = std::move(opened).value();
    }
    ~LimitLedger()
    {
        database.reset();
        if (!folder.empty()) {
            std::filesystem::remove_all(folder);
        }
    }

    // A ledger without its database fails the test and admits nothing.
    template <typename Call> bool Commit(Call call)
    {
        if (!database) {
            ADD_FAILURE() << "the limits have no database";
            return false;
        }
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
    std::filesystem::path folder;
    std::unique_ptr<Database> database;
};

} // namespace backend::test
